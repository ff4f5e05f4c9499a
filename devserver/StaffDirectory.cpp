/*
 * Builds the demo staff list: nine fixed people the demo accounts meet, followed by generated
 * people until the list holds `count` entries. Generated names, companies and departments come
 * from a small seeded generator, so the list repeats from run to run. demoCompanies supplies the
 * companies that generated people are spread over.
 */
#include "StaffDirectory.h"

#include <QJsonObject>
#include <QStringList>

namespace devserver {
namespace {

QJsonObject staffPerson(const QString& name, const QString& number, const QString& company,
                        const QString& dept) {
    // Each person is an object with "username", "jobnumber", "ou1" (company) and "ou2"
    // (department).
    return {{"username", name}, {"jobnumber", number}, {"ou1", company}, {"ou2", dept}};
}

// People the demo accounts meet in their forms: themselves and their supervisors.
QJsonArray knownStaff() {
    const QString east = QStringLiteral("华东制造");
    return {staffPerson(QStringLiteral("张伟"), "A10023", east, QStringLiteral("总装一厂")),
            staffPerson(QStringLiteral("李娜"), "A10057", east, QStringLiteral("质量管理部")),
            staffPerson(QStringLiteral("王芳"), "A10081", east, QStringLiteral("总装一厂")),
            staffPerson(QStringLiteral("赵强"), "A10112", east, QStringLiteral("设备动力部")),
            staffPerson(QStringLiteral("刘洋"), "A10135", east, QStringLiteral("物流部")),
            staffPerson(QStringLiteral("陈静"), "A10160", east, QStringLiteral("人力资源部")),
            staffPerson(QStringLiteral("王建国"), "A10002", east, QStringLiteral("总装一厂")),
            staffPerson(QStringLiteral("赵敏"), "A10003", east, QStringLiteral("厂长室")),
            staffPerson(QStringLiteral("陈明"), "A10004", east, QStringLiteral("质量管理部"))};
}

} // namespace

QStringList demoCompanies() {
    return {QStringLiteral("华东制造"), QStringLiteral("华南电子"), QStringLiteral("华北精工"),
            QStringLiteral("西南物流")};
}

// A `count` at or below the nine fixed people returns just those nine, because the loop condition
// is false from the start.
QJsonArray staffDirectory(int count) {
    // Splitting on single spaces keeps two-character surnames as single entries.
    static const QStringList surnames =
        QStringLiteral("王 李 张 刘 陈 杨 黄 赵 吴 周 徐 孙 马 朱 胡 郭 何 高 林 罗 郑 梁 谢 宋 唐 许 韩 冯 "
                       "邓 曹 彭 曾 肖 田 "
                       "董 袁 潘 于 蒋 蔡 余 杜 叶 程 苏 魏 吕 丁 任 沈 姚 卢 姜 崔 钟 谭 陆 汪 范 金 石 廖 "
                       "贾 夏 韦 付 方 "
                       "白 邹 孟 熊 秦 邱 江 尹 薛 闫 段 雷 侯 龙 史 陶 黎 贺 顾 毛 郝 龚 邵 万 钱 严 覃 武 "
                       "戴 莫 孔 向 汤 长孙 欧阳 "
                       "单 长")
            .split(u' ');
    static const QStringList given = QStringLiteral("伟 芳 娜 敏 静 丽 强 磊 军 洋 勇 艳 杰 娟 涛 明 超 秀英 "
                                                    "霞 平 刚 桂英 建华 文 华 红 建国 志强 晓东 海燕 "
                                                    "子涵 雨萱 浩然 梓轩 欣怡 思远 嘉怡 宇航 一诺 晨曦 俊杰 "
                                                    "佳琪 婉婷 天佑 若曦 博文 家豪 诗涵 明轩 乐 行 重阳 长青")
                                         .split(u' ');
    static const QStringList latin = {QStringLiteral("David Chen"), QStringLiteral("Anna Müller"),
                                      QStringLiteral("michael wong"), QStringLiteral("Olivia Zhang"),
                                      QStringLiteral("Raj Patel")};
    static const QStringList depts = {QStringLiteral("总装一厂"),   QStringLiteral("总装二厂"),
                                      QStringLiteral("质量管理部"), QStringLiteral("设备动力部"),
                                      QStringLiteral("物流部"),     QStringLiteral("人力资源部"),
                                      QStringLiteral("财务部"),     QStringLiteral("研发中心")};
    const QStringList companies = demoCompanies();

    QJsonArray staff = knownStaff();
    // A small linear congruential generator, so the list is the same on every run.
    quint32 seed = 20260316;
    // Each call advances the seed once and returns a value below `bound`, using the bits above the
    // lowest eight. `bound` must be positive. Each draw depends on every earlier one, so adding or
    // reordering a draw changes every later person.
    auto next = [&seed](int bound) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(bound));
    };
    // `i` counts generated people and sets their job numbers: i = 0 gives "B20000", i = 17 gives
    // "B20017". Person 17 has an empty name, and i = 5, 66, 127 and so on take Latin names. All
    // others take a surname plus a given name.
    for (int i = 0; staff.size() < count; ++i) {
        QString name;
        if (i == 17)
            name = QString(); // one staffPerson whose name the directory lacks
        else if (i % 61 == 5)
            name = latin.at(next(int(latin.size())));
        else
            name = surnames.at(next(int(surnames.size()))) + given.at(next(int(given.size())));
        staff.append(staffPerson(name, QStringLiteral("B%1").arg(20000 + i, 5, 10, QLatin1Char('0')),
                                 companies.at(next(int(companies.size()))),
                                 depts.at(next(int(depts.size())))));
    }
    return staff;
}

} // namespace devserver
