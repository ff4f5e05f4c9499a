/*
 * Builds a read-only form of a whole power order and sends it on for signing. viewDidLoad lays out
 * the head rows, then six rows for each shown device (panel, equipment, remark, photo, note,
 * spacer), then the reviewer and guardian pickers and the "存档送签" footer. hidesSending decides
 * whether those pickers and the footer button appear at all. The footer's tap runs
 * checkAndConfirm, and submitOrder sends the order with the two picked names. Every method reads
 * its own copy of qiesongdiandetailmodel, falling back to an empty order when it is unset.
 */
#include "power/QiesongdianreadViewController.h"

#include "core/ImageAmplification.h"
#include "core/ToastHelpers.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "power/OrderDevices.h"
#include "power/PowerFormStyle.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// Separates a device's number from its name in the equipment row, e.g. "A01" + eight blanks +
// "Breaker" + " ".
const QString kEightBlanks = QStringLiteral("        ");

// A leading run of digits as a number; text that does not begin with one counts as 0.
qlonglong leadingNumber(const QString& text) {
    // Only ASCII digits are counted, since toLongLong reads only those; "12 rows" gives a run of 2
    // and so 12.
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    // An empty run ("abc" gives left(0)) or a run too long for a qlonglong fails to convert, and
    // both give 0.
    const qlonglong value = text.left(digits).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QiesongdianreadViewController::QiesongdianreadViewController(QWidget* parent)
    : PowerOrderForm(parent), jiangeRow2(std::make_shared<formkit::LabelRow>()) {}

QiesongdianreadViewController::~QiesongdianreadViewController() = default;

// Hides when the row count equals the number of operate entries and one entry is "0". E.g. entries
// "1","0","1" with rowcount "3" hide; the same entries with rowcount "2" do not; no entries with
// no rowcount give 0 == 0 without a "0", so they show.
bool QiesongdianreadViewController::hidesSending(const QiesongdianData& order) {
    const QStringList operate = orderdevices::entries(order.operate);
    const qlonglong rowcount = leadingNumber(order.rowcount.value_or(QStringLiteral("0")));
    return rowcount == operate.size() && operate.contains(QStringLiteral("0"));
}

// The text gets the form width less 50 and less the width of a four-character title in 17pt. E.g.
// a text 500 wide in a room of 250 needs 2 lines; at a line height of 20 that gives 60. An empty
// text needs 0 lines, giving 20, which is raised to the floor of 40.
double QiesongdianreadViewController::descriptionHeight(const QString& description, double formWidth) {
    const QFontMetricsF font16(ui::Style::systemFont(16));
    const QFontMetricsF font17(ui::Style::systemFont(17));
    const double lineHeight = std::ceil(font16.height());
    const double room = formWidth - 50 - font17.horizontalAdvance(QStringLiteral("计算宽度"));
    const double lines = std::ceil(font16.horizontalAdvance(description) / room);
    return std::max(40.0, lineHeight * lines + 20);
}

void QiesongdianreadViewController::viewDidLoad() {
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    setUpForm();
    configureFixedRows();
    // The first section opens with the head rows and jiangeRow2; the device rows are added after
    // them.
    auto first =
        formkit::SectionMaker::make({companyNameRow, formNameRow, systemRow, pdsnameRow, jiangeRow2});
    // followed is false only for the last device, so only that device's spacer has no bottom line.
    // deviceRows_ receives the rows in the same order as the section does.
    const int devices = orderdevices::shownDeviceCount(order);
    for (int i = 0; i < devices; ++i)
        for (const auto& row : makeDeviceRows(i, i + 1 < devices)) {
            deviceRows_.append(row);
            first->append(row);
        }
    configurePersonRow(*setDuardianRow, QStringLiteral("监  护  人"), true);
    configurePersonRow(*setfuheRow1, QStringLiteral("设定主管"), false);
    // One value drives the visibility of both person rows and the footer button.
    const bool hidden = hidesSending(order);
    setfuheRow1->cellInstance()->setVisible(!hidden);
    setDuardianRow->cellInstance()->setVisible(!hidden);
    // Hidden rows stay out of the form instead of leaving a blank gap.
    if (!hidden)
        first->append({setfuheRow1, setDuardianRow});
    // jiangeRow closes the first section whether or not the person rows were added.
    first->append(jiangeRow);

    // The second section holds no rows; it exists only to carry the footer with the send button.
    auto second = formkit::SectionMaker::make();
    second->setFooterViewMaker(cundangsongqianRow);
    styleFooter(*cundangsongqianRow, QStringLiteral("存档送签"));
    cundangsongqianRow->view()->button->setVisible(!hidden);
    cundangsongqianRow->buttonClick = [this] { checkAndConfirm(); };
    maker()->appendSections({first, second});
    showForm();
}

void QiesongdianreadViewController::configureFixedRows() {
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    // The head rows get the order's system and only the first pdsname entry.
    configureHeadRows(order.system.value_or(QString()), orderdevices::entryAt(order.pdsname, 0));
    powerformstyle::addBottomLine(*jiangeRow2);
}

QList<std::shared_ptr<formkit::RowMaker>> QiesongdianreadViewController::makeDeviceRows(int device,
                                                                                        bool followed) {
    // Each row reads the entry at index device from the order's per-device lists.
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
        // The dial button shows only when formmain is "2".
        cell->rightButton->setVisible(formmain == QStringLiteral("2"));
    });
    // device is captured by value, so each remark row dials its own device's entry.
    remark->onRightButtonClick = [this, device] { callDutyPhone(device); };

    auto photo = std::make_shared<formkit::ImageRow>();
    photo->title = QStringLiteral("拍摄图片");
    photo->rowHeight = 60;
    // An empty address leaves imageUrl unset, and the thumbnail is hidden below.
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
        // The tap holds a QPointer, so a tap after the view is gone does nothing; it also enlarges
        // only once an image has loaded.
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
    // Measured against the form's own width, which a narrower window wraps into more lines.
    note->dynamicRowHeight([description](ui::TableView* table, const ui::IndexPath&) {
        // With no table to measure, the screen width is used.
        return descriptionHeight(description, table ? table->width() : ui::Style::screenWidth());
    });
    note->configureCell([](formkit::TextViewCell* cell) {
        cell->textView->setEditable(false);
        // Without scrolling, the whole note must fit in the height that descriptionHeight
        // computed.
        cell->textView->setScrollEnabled(false);
        cell->textView->setTextInsets(QMarginsF(0, 0, 0, 0));
    });

    auto spacer = std::make_shared<formkit::LabelRow>();
    // The five content rows get a bottom line and no selection highlight; the spacer gets its line
    // only when another device follows.
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             panel.get(), equipment.get(), remark.get(), photo.get(), note.get()}) {
        powerformstyle::addBottomLine(*row);
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    }
    if (followed)
        powerformstyle::addBottomLine(*spacer);
    // This order is the six-row order that deviceRows promises.
    return {panel, equipment, remark, photo, note, spacer};
}

void QiesongdianreadViewController::callDutyPhone(int device) {
    // The number dialled is the device's beizhu entry.
    callNumberIn(orderdevices::entryAt(qiesongdiandetailmodel.value_or(QiesongdianData{}).beizhu, device));
}

void QiesongdianreadViewController::checkAndConfirm() {
    confirmUnless(personCheck(true));
}

void QiesongdianreadViewController::submitOrder() {
    // The button is disabled first, so a second tap cannot send the order again while the request
    // runs.
    cundangsongqianRow->view()->setButtonEnabled(false);
    showToastActivity(this);
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    // A reply that arrives after the form is gone is dropped.
    QPointer<QiesongdianreadViewController> guard(this);
    // Sends formmain, the order's frmno and the picked reviewer and guardian texts; an unpicked
    // name is sent as empty text.
    requestNotesQSDSDWZG3(
        formmain, order.frmno.value_or(QString()), setfuheRow1->text.value_or(QString()),
        setDuardianRow->text.value_or(QString()),
        [guard](const QiesongdianStateReturnDataModel& reply) {
            if (!guard)
                return;
            hideToastActivity(guard);
            // On success the button stays disabled and the order is shown as sent on under the
            // reply's frmname and frmno.
            powerformstyle::showSentOn(guard, reply.frmname.value_or(QString()),
                                       reply.frmno.value_or(QString()));
        },
        [guard](qint64 code, const QString& message) {
            if (!guard)
                return;
            // Only a failure re-enables the button, so the user can send again.
            guard->cundangsongqianRow->view()->setButtonEnabled(true);
            guard->showSubmitFailure(code, message);
        },
        this);
}
