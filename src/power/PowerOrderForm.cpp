/*
 * Base of the power order screens. The constructor makes the row objects. setUpForm builds the
 * table and its form maker and starts the company name look-up. A subclass then configures the
 * rows, adds its sections through maker() and shows the table with showForm. The reviewer and
 * guardian rows open a FuheViewController picker built from the order's dept flows, and the choice
 * comes back through didPickFuhe. Before a submission, personCheck gives the first failed check,
 * and confirmUnless either toasts it or asks for confirmation and then calls the subclass's
 * submitOrder.
 */
#include "power/PowerOrderForm.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/WorkflowAlerts.h"
#include "power/PowerFormStyle.h"
#include "ui/Button.h"
#include "ui/ImageBackButton.h"
#include "ui/NavigationController.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/UrlOpener.h"

PowerOrderForm::PowerOrderForm(QWidget* parent) : ui::ViewController(parent) {
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    systemRow = std::make_shared<formkit::LabelRow>();
    pdsnameRow = std::make_shared<formkit::LabelRow>();
    setfuheRow1 = std::make_shared<formkit::TextFieldButtonRow>();
    setDuardianRow = std::make_shared<formkit::TextFieldButtonRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
    // The footer is the only row sized at construction; the other rows get their heights when
    // configured, such as 40 for the person rows.
    cundangsongqianRow->viewHeight = 60;
}

PowerOrderForm::~PowerOrderForm() = default;

QString PowerOrderForm::frmno() const {
    // The number is empty both when no order is set and when the order has no frmno; setUpForm
    // uses it as the title.
    return qiesongdiandetailmodel ? qiesongdiandetailmodel->frmno.value_or(QString()) : QString();
}

void PowerOrderForm::setUpForm() {
    setTitle(frmno());
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);

    tableView_ = powerformstyle::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    // The look-up answers later, and the guard drops the answer if the form has closed by then.
    // The name is stored in companyname and is also shown in the company row.
    QPointer<PowerOrderForm> guard(this);
    formlookups::requestCompanyName(this, QStringLiteral("qiesongdian"), [guard](const QString& name) {
        if (!guard)
            return;
        guard->companyname = name;
        guard->companyNameRow->title = name;
        guard->companyNameRow->update();
    });
}

void PowerOrderForm::configureHeadRows(const QString& system, const QString& pdsname) {
    powerformstyle::styleTitleRow(*companyNameRow, 22);
    powerformstyle::styleTitleRow(*formNameRow, 20);
    // Any formmain other than "2" is shown as a cut order.
    formNameRow->title =
        formmain == QStringLiteral("2") ? QStringLiteral("送电单") : QStringLiteral("切电单");
    systemRow->title = QStringLiteral("系统名称");
    systemRow->subTitle = system;
    pdsnameRow->title = QStringLiteral("配  电  室");
    pdsnameRow->subTitle = pdsname;
    // None of the four head rows can be selected, and only the three rows under the company row
    // get a bottom line.
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             companyNameRow.get(), formNameRow.get(), systemRow.get(), pdsnameRow.get()})
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    for (formkit::RowMaker* row :
         std::initializer_list<formkit::RowMaker*>{formNameRow.get(), systemRow.get(), pdsnameRow.get()})
        powerformstyle::addBottomLine(*row);
}

void PowerOrderForm::configurePersonRow(formkit::TextFieldButtonRow& row, const QString& title,
                                        bool guardian) {
    row.title = title;
    row.rowHeight = 40;
    row.text = QString();
    // The row starts empty and is filled only by a pick, never by typing.
    row.filledByPicker = true;
    row.configureCell([](formkit::TextFieldButtonCell* cell) {
        powerformstyle::setButtonImage(cell->leftButton, QStringLiteral("delete.png"),
                                       QStringLiteral("清除"));
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("tianjiayonghu.png"),
                                       QStringLiteral("挑选"));
        // The clear button is created with its image but stays hidden, so only the pick button
        // shows.
        cell->leftButton->hide();
    });
    // Both person rows share this handler. `guardian` chooses the picker, and both paths check
    // mayPick first.
    row.onRightButtonClick = [this, guardian] {
        if (guardian)
            pickGuardian();
        else
            pickReviewer();
    };
    powerformstyle::addBottomLine(row);
}

void PowerOrderForm::styleFooter(formkit::ButtonFooter& footer, const QString& title) {
    footer.configure([title](formkit::ButtonFooterView* view) {
        powerformstyle::setViewBackground(view, ui::Style::backgroundGrayColor());
        view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        view->button->setTitle(title);
    });
}

void PowerOrderForm::showForm() {
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

bool PowerOrderForm::callNumberIn(const QString& remark) {
    // Example: "a-b-123" splits into three parts and dials "123". Both "a-123" and "a-b-c-123"
    // give the toast and return false.
    const QStringList parts = remark.split(QLatin1Char('-'));
    if (parts.size() != 3) {
        showToast(this, QStringLiteral("未检测到电话号码,无法拨号"));
        return false;
    }
    const QUrl address(QStringLiteral("tel://") + parts.at(2));
    // A number that makes no valid or openable address returns false without any toast, unlike a
    // remark of the wrong shape.
    if (!address.isValid() || !ui::UrlOpener::canOpen(address))
        return false;
    // Where nothing here places calls, the operator dials by hand; the call counts as started.
    const QString number = parts.at(2);
    ui::UrlOpener::open(
        address, this, [this, number] { showToast(this, QStringLiteral("无法拨打电话，请拨打 ") + number); });
    return true;
}

void PowerOrderForm::pickReviewer() {
    if (mayPick())
        openPicker(false);
}

void PowerOrderForm::pickGuardian() {
    if (mayPick())
        openPicker(true);
}

void PowerOrderForm::openPicker(bool guardian) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* picker = new FuheViewController;
    picker->setHidesBottomBarWhenPushed(true);
    // Without a loaded order, an empty QiesongdianData is used, so the picker still opens with
    // candidates built from empty flows.
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    // Guardians come from the order's dyjhrdeptflow and reviewers from its zbzgdeptflow.
    picker->fuhes = FuheViewController::candidates(guardian ? order.dyjhrdeptflow : order.zbzgdeptflow);
    picker->pageflag = QString();
    // The choice returns through didPickFuhe, and setDuardian tells the picker whether it is
    // picking a guardian.
    picker->setFuheDelegate(this);
    picker->setDuardian = guardian;
    stack->push(picker, true);
}

void PowerOrderForm::didPickFuhe(const QString& entry, const QString& flag) {
    if (flag != QStringLiteral("1")) {
        setfuheRow1->text = entry;
        setfuheRow1->update();
    }
    setDuardianRow->text = entry;
    setDuardianRow->update();
}

QString PowerOrderForm::personCheck(bool required) const {
    const QString reviewer = setfuheRow1->text.value_or(QString());
    const QString guardian = setDuardianRow->text.value_or(QString());
    // The checks run in a fixed order: reviewer, then guardian, then self. For example, `required`
    // with both rows empty gives "请挑选复核人员". When `required` is false, only the self check runs, so
    // empty rows pass.
    if (required && reviewer.isEmpty())
        return QStringLiteral("请挑选复核人员");
    if (required && guardian.isEmpty())
        return QStringLiteral("请挑选监护人");
    // A guardian equal to the signed-in user's name is refused even when picks are optional; an
    // empty guardian never matches.
    if (!guardian.isEmpty() && guardian == User::shared().username().value_or(QString()))
        return QStringLiteral("监护人不能为自己");
    return {};
}

void PowerOrderForm::confirmUnless(const QString& failure) {
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    // The confirmation answers later, and the guard stops submitOrder from running on a form that
    // has closed.
    QPointer<PowerOrderForm> guard(this);
    formsubmission::confirm(this, [guard] {
        if (guard)
            guard->submitOrder();
    });
}

void PowerOrderForm::showSubmitFailure(qint64 code, const QString& message) {
    hideToastActivity(this);
    // The signed-in-elsewhere code gets the sign-in alert instead of the server's message.
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::actionSignedInElsewhere());
    else
        showToast(this, message);
}
