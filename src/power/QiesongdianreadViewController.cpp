#include "power/QiesongdianreadViewController.h"

#include "core/ImageAmplification.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/WorkflowAlerts.h"
#include "power/OrderDevices.h"
#include "power/PowerFormStyle.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/UrlOpener.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

const QString kEightBlanks = QStringLiteral("        ");

// A leading run of digits as a number; text that does not begin with one counts as 0.
qlonglong leadingNumber(const QString& text) {
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const qlonglong value = text.left(digits).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QiesongdianreadViewController::QiesongdianreadViewController(QWidget* parent) : ui::ViewController(parent) {
    makeRows();
}

QiesongdianreadViewController::~QiesongdianreadViewController() = default;

void QiesongdianreadViewController::makeRows() {
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    systemRow = std::make_shared<formkit::LabelRow>();
    pdsnameRow = std::make_shared<formkit::LabelRow>();
    setDuardianRow = std::make_shared<formkit::TextFieldButtonRow>();
    setfuheRow1 = std::make_shared<formkit::TextFieldButtonRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    jiangeRow2 = std::make_shared<formkit::LabelRow>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
    cundangsongqianRow->viewHeight = 60;
}

bool QiesongdianreadViewController::hidesSending(const QiesongdianData& order) {
    const QStringList operate = orderdevices::entries(order.operate);
    const qlonglong rowcount = leadingNumber(order.rowcount.value_or(QStringLiteral("0")));
    return rowcount == operate.size() && operate.contains(QStringLiteral("0"));
}

double QiesongdianreadViewController::descriptionHeight(const QString& description) {
    const QFontMetricsF font16(ui::Style::systemFont(16));
    const QFontMetricsF font17(ui::Style::systemFont(17));
    const double lineHeight = std::ceil(font16.height());
    const double room = ui::Style::screenWidth() - 50 - font17.horizontalAdvance(QStringLiteral("计算宽度"));
    const double lines = std::ceil(font16.horizontalAdvance(description) / room);
    return std::max(40.0, lineHeight * lines + 20);
}

void QiesongdianreadViewController::viewDidLoad() {
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    setTitle(order.frmno.value_or(QString()));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setBackgroundColor(Qt::white);
    maker_ = new formkit::FormMaker(tableView_, this);

    QPointer<QiesongdianreadViewController> guard(this);
    formlookups::requestCompanyName(this, QStringLiteral("qiesongdian"), [guard](const QString& name) {
        if (!guard)
            return;
        guard->companyname = name;
        guard->companyNameRow->title = name;
        guard->companyNameRow->update();
    });

    configureFixedRows();
    auto first =
        formkit::SectionMaker::make({companyNameRow, formNameRow, systemRow, pdsnameRow, jiangeRow2});
    const int devices = orderdevices::shownDeviceCount(order);
    for (int i = 0; i < devices; ++i)
        for (const auto& row : makeDeviceRows(i, i + 1 < devices)) {
            deviceRows_.append(row);
            first->append(row);
        }
    configurePersonRow(*setDuardianRow, QStringLiteral("监  护  人"), true);
    configurePersonRow(*setfuheRow1, QStringLiteral("设定主管"), false);
    const bool hidden = hidesSending(order);
    setfuheRow1->cellInstance()->setVisible(!hidden);
    setDuardianRow->cellInstance()->setVisible(!hidden);
    first->append({setfuheRow1, setDuardianRow, jiangeRow});

    auto second = formkit::SectionMaker::make();
    second->setFooterViewMaker(cundangsongqianRow);
    cundangsongqianRow->configure([hidden](formkit::ButtonFooterView* view) {
        powerformstyle::setViewBackground(view, ui::Style::backgroundGrayColor());
        view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        view->button->setTitle(QStringLiteral("存档送签"));
        view->button->setVisible(!hidden);
    });
    cundangsongqianRow->buttonClick = [this] { checkAndConfirm(); };
    maker_->appendSections({first, second});
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void QiesongdianreadViewController::configureFixedRows() {
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    powerformstyle::styleTitleRow(*companyNameRow, 22);
    powerformstyle::styleTitleRow(*formNameRow, 20);
    formNameRow->title =
        formmain == QStringLiteral("2") ? QStringLiteral("送电单") : QStringLiteral("切电单");
    systemRow->title = QStringLiteral("系统名称");
    systemRow->subTitle = order.system.value_or(QString());
    pdsnameRow->title = QStringLiteral("配  电  室");
    pdsnameRow->subTitle = orderdevices::entryAt(order.pdsname, 0);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             companyNameRow.get(), formNameRow.get(), systemRow.get(), pdsnameRow.get()})
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             formNameRow.get(), systemRow.get(), pdsnameRow.get(), jiangeRow2.get()})
        powerformstyle::addBottomLine(*row);
}

QList<std::shared_ptr<formkit::RowMaker>> QiesongdianreadViewController::makeDeviceRows(int device,
                                                                                        bool followed) {
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    auto panel = std::make_shared<formkit::LabelRow>();
    panel->title = QStringLiteral("盘        号");
    panel->subTitle = orderdevices::entryAt(order.pno, device);
    auto equipment = std::make_shared<formkit::LabelRow>();
    equipment->title = QStringLiteral("设        备");
    equipment->subTitle = orderdevices::entryAt(order.sbno, device) + kEightBlanks +
                          orderdevices::entryAt(order.sbname, device) + QLatin1Char(' ');

    auto remark = std::make_shared<formkit::LabelButtonRow>();
    remark->title = QStringLiteral("备        注");
    remark->subTitle = orderdevices::entryAt(order.beizhu, device);
    remark->configureCell([this](formkit::LabelButtonCell* cell) {
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("tel.png"), QStringLiteral("拨号"));
        cell->rightButton->setVisible(formmain == QStringLiteral("2"));
    });
    remark->onRightButtonClick = [this, device] { callDutyPhone(device); };

    auto photo = std::make_shared<formkit::ImageRow>();
    photo->title = QStringLiteral("拍摄图片");
    photo->rowHeight = 60;
    const QString address = orderdevices::entryAt(order.mage, device);
    if (!address.isEmpty())
        photo->imageUrl = address;
    photo->configureCell([address](formkit::ImageCell* cell) {
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("xiangji2.png"), QString());
        cell->rightButton->hide();
        ui::ImageView* thumbnail = cell->coverImageView;
        thumbnail->setBackgroundColor(Qt::white);
        thumbnail->setVisible(!address.isEmpty());
        thumbnail->setUserInteractionEnabled(true);
        QPointer<ui::ImageView> view(thumbnail);
        thumbnail->setOnTap([view] {
            if (view && !view->image().isNull())
                ImageAmplification::shared().showEnlargedImage(view, 0.5);
        });
    });

    const QString description = orderdevices::entryAt(order.description, device);
    auto note = std::make_shared<formkit::TextViewRow>();
    note->title = QStringLiteral("处理说明");
    note->text = description;
    note->rowHeight = descriptionHeight(description);
    note->configureCell([](formkit::TextViewCell* cell) {
        cell->textView->setEditable(false);
        cell->textView->setScrollEnabled(false);
        cell->textView->setTextInsets(QMarginsF(0, 0, 0, 0));
    });

    auto spacer = std::make_shared<formkit::LabelRow>();
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             panel.get(), equipment.get(), remark.get(), photo.get(), note.get()}) {
        powerformstyle::addBottomLine(*row);
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    }
    if (followed)
        powerformstyle::addBottomLine(*spacer);
    return {panel, equipment, remark, photo, note, spacer};
}

void QiesongdianreadViewController::configurePersonRow(formkit::TextFieldButtonRow& row, const QString& title,
                                                       bool guardian) {
    row.title = title;
    row.rowHeight = 40;
    row.text = QString();
    row.configureCell([](formkit::TextFieldButtonCell* cell) {
        cell->textField->setUserInteractionEnabled(false);
        powerformstyle::setButtonImage(cell->leftButton, QStringLiteral("delete.png"),
                                       QStringLiteral("清除"));
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("tianjiayonghu.png"),
                                       QStringLiteral("挑选"));
        cell->leftButton->hide();
    });
    row.onRightButtonClick = [this, guardian] {
        if (guardian)
            pickGuardian();
        else
            pickReviewer();
    };
    powerformstyle::addBottomLine(row);
}

void QiesongdianreadViewController::callDutyPhone(int device) {
    const QStringList parts =
        orderdevices::entryAt(qiesongdiandetailmodel.value_or(QiesongdianData{}).beizhu, device)
            .split(QLatin1Char('-'));
    if (parts.size() != 3) {
        showToast(this, QStringLiteral("未检测到电话号码,无法拨号"));
        return;
    }
    const QUrl address(QStringLiteral("tel://") + parts.at(2));
    if (address.isValid() && ui::UrlOpener::canOpen(address))
        ui::UrlOpener::open(address);
}

void QiesongdianreadViewController::pickReviewer() {
    openPicker(false);
}

void QiesongdianreadViewController::pickGuardian() {
    openPicker(true);
}

void QiesongdianreadViewController::openPicker(bool guardian) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* picker = new FuheViewController;
    picker->setHidesBottomBarWhenPushed(true);
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    picker->fuhes = FuheViewController::candidates(guardian ? order.dyjhrdeptflow : order.zbzgdeptflow);
    picker->pageflag = QString();
    picker->setFuheDelegate(this);
    picker->setDuardian = guardian;
    stack->push(picker, true);
}

void QiesongdianreadViewController::didPickFuhe(const QString& entry, const QString& flag) {
    if (flag != QStringLiteral("1")) {
        setfuheRow1->text = entry;
        setfuheRow1->update();
    }
    setDuardianRow->text = entry;
    setDuardianRow->update();
}

void QiesongdianreadViewController::checkAndConfirm() {
    const QString reviewer = setfuheRow1->text.value_or(QString());
    const QString guardian = setDuardianRow->text.value_or(QString());
    QString failure;
    if (reviewer.isEmpty())
        failure = QStringLiteral("请挑选复核人员");
    else if (guardian.isEmpty())
        failure = QStringLiteral("请挑选监护人");
    else if (guardian == User::shared().username().value_or(QString()))
        failure = QStringLiteral("监护人不能为自己");
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    QPointer<QiesongdianreadViewController> guard(this);
    formsubmission::confirm(this, [guard] {
        if (guard)
            guard->submitOrder();
    });
}

void QiesongdianreadViewController::setSubmitEnabled(bool enabled) {
    ui::Button* button = cundangsongqianRow->view()->button;
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? ui::Style::buttonBlueColor() : ui::Style::lightGray());
}

void QiesongdianreadViewController::submitOrder() {
    setSubmitEnabled(false);
    showToastActivity(this);
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    QPointer<QiesongdianreadViewController> guard(this);
    requestNotesQSDSDWZG3(
        formmain, order.frmno.value_or(QString()), setfuheRow1->text.value_or(QString()),
        setDuardianRow->text.value_or(QString()),
        [guard](const QiesongdianStateReturnDataModel& reply) {
            if (!guard)
                return;
            hideToastActivity(guard);
            powerformstyle::showSentOn(guard, reply.frmname.value_or(QString()),
                                       reply.frmno.value_or(QString()));
        },
        [guard](qint64 code, const QString& message) {
            if (guard)
                guard->submitFailed(code, message);
        },
        this);
}

void QiesongdianreadViewController::submitFailed(qint64 code, const QString& message) {
    hideToastActivity(this);
    setSubmitEnabled(true);
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::actionSignedInElsewhere());
    else
        showToast(this, message);
}
