/*
 * Runs the older salary query. Four tabs set bytype_, the date field opens a DateViewController,
 * and submit sends fetchBonusNew for the salary tab or fetchBonusByType for the bonus tabs. The
 * result area is a form of caption and value labels built from kRows, and valueLabel finds a value
 * label by its row name. A reply is stored as the one element of querySalary_, while a failure
 * shows its message and blanks the value labels.
 */
#include "hr/SalaryViewController.h"

#include "hr/DateViewController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/Toast.h"

#include <QFormLayout>

namespace {

// name becomes the value label's objectName, the key valueLabel searches by; caption is the text
// shown beside it.
struct Row {
    const char* name;
    const char* caption;
};
const Row kRows[] = {{"company", "公司"},
                     {"username", "姓名"},
                     {"yfhjlabel", "应发合计"},
                     {"ykhjlabel", "应扣合计"},
                     {"zxkchjlabel", "专项扣除合计"},
                     {"sfhjlabel", "实发合计"},
                     {"jjjelabel", "奖金金额"}};

} // namespace

SalaryViewController::SalaryViewController(QWidget* parent)
    : QueryViewController(QStringLiteral("薪资查询"),
                          {QStringLiteral("薪资"), QStringLiteral("年终奖金"), QStringLiteral("奖励金"),
                           QStringLiteral("投产奖金")},
                          parent) {}

QWidget* SalaryViewController::makeResultView() {
    auto* area = new QWidget;
    auto* form = new QFormLayout(area);
    form->setContentsMargins(16, 8, 16, 8);
    // Rows appear in kRows order, and valueLabels_ keeps that same order.
    for (const Row& row : kRows) {
        auto* value = new ui::Label(area);
        value->setObjectName(QString::fromLatin1(row.name));
        value->setFont(ui::Style::systemFont16());
        auto* caption = new ui::Label(QString::fromUtf8(row.caption), area);
        caption->setFont(ui::Style::systemFont16());
        form->addRow(caption, value);
        valueLabels_.append(value);
    }
    return area;
}

// Searches linearly by objectName and returns nullptr when no row has that name.
ui::Label* SalaryViewController::valueLabel(const QString& name) const {
    for (ui::Label* label : valueLabels_)
        if (label->objectName() == name)
            return label;
    return nullptr;
}

void SalaryViewController::viewDidLoad() {
    QueryViewController::viewDidLoad();
    makeDateField(selectdateym(), [this] {
        // The picker's callback may run after this controller is gone, so it holds a QPointer and
        // does nothing once that pointer is null.
        QPointer<SalaryViewController> self(this);
        auto* picker = new DateViewController(selectdateym()->text(), [self](const QString& picked) {
            if (!self)
                return;
            // The salary tab takes the picked text whole; bonus tabs keep only its first four
            // characters.
            self->selectdateym()->setText(self->bytype_.isEmpty() ? picked : picked.left(4));
        });
        present(picker, ui::PresentationStyle::OverContext, true);
    });
}

void SalaryViewController::onRadioButton(ui::Button* button) {
    QueryViewController::onRadioButton(button);
    const QString title = button ? button->title() : QString();
    struct Type {
        QString title, code, toast;
    };
    const Type types[] = {
        {QStringLiteral("薪资"), QString(), QStringLiteral("选择了薪资")},
        {QStringLiteral("年终奖金"), QStringLiteral("7003"), QStringLiteral("选择了年终奖金")},
        {QStringLiteral("奖励金"), QStringLiteral("7004"), QStringLiteral("选择了奖励")},
        {QStringLiteral("投产奖金"), QStringLiteral("7005"), QStringLiteral("选择了投产奖金")}};
    // A title not in the table changes nothing. A match sets the code, empties the date and shows
    // the tab's message.
    for (const Type& type : types) {
        if (type.title != title)
            continue;
        bytype_ = type.code;
        selectdateym()->setText(QString());
        ui::Toast::show(this, type.toast);
    }
}

void SalaryViewController::submit() {
    resignFields();
    if (empnotext()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请输入工号"));
        return;
    }
    if (selectdateym()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请选择年/月"));
        return;
    }
    showBusy();
    const auto arrived = [this](const QuerySalary& record) {
        hideBusy();
        // Each reply replaces the list with a single record.
        querySalary_ = {record};
    };
    const auto failed = [this](qint64, const QString& message) {
        hideBusy();
        ui::Toast::show(this, message);
        // After a failure, every value label except username shows a single space.
        for (ui::Label* label : valueLabels_)
            if (label->objectName() != QStringLiteral("username"))
                label->setText(QStringLiteral(" "));
    };
    // The salary tab has no code, so its request goes out without "BType".
    if (bytype_.isEmpty())
        fetchBonusNew(empnotext()->text(), selectdateym()->text(), arrived, failed, this);
    else
        fetchBonusByType(empnotext()->text(), selectdateym()->text(), bytype_, arrived, failed, this);
}
