/*
 * Binds the frequently used reviewers to their file and archive key, and logs the documents folder
 * and the list file's full path each time a holder is made.
 */
#include "approvers/ChangyongDataModel.h"

#include <QDebug>
#include <QDir>

ChangyongDataModel::ChangyongDataModel()
    : ChangyongList(QStringLiteral("changyongList.plist"), QStringLiteral("changyongList")) {
    qDebug().noquote() << QStringLiteral("沙盒文件夹路径：") +
                              QDir::toNativeSeparators(ui::Files::documentsPath());
    qDebug().noquote() << QStringLiteral("数据文件路径：") + QDir::toNativeSeparators(filePath());
}
