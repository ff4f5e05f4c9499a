/*
 * Builds the order card's five labels and its bottom hairline, and fills them from a
 * QiesongdianData in setModel. layoutViews places them with fixed margins and runs after every
 * fill and every resize. deviceLine pairs the order's sbno and pno entries into one line through
 * the orderdevices helpers.
 */
#include "power/QiesongdianCell.h"

#include "power/OrderDevices.h"
#include "ui/Hairline.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace {

constexpr int kCellSide = 16;
constexpr int kCellTop = 8;
constexpr int kCellCaptionRight = 120;
constexpr int kCellLine = 22;
constexpr int kCellGap = 5;

// Every label is left aligned and centred vertically; grey labels also take the system grey text
// colour.
ui::Label* makeQsdCellLabel(QWidget* parent, double size, bool grey) {
    auto* label = new ui::Label(QString(), parent);
    label->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (grey)
        label->setTextColor(ui::Style::systemGray());
    return label;
}

} // namespace

QiesongdianCell::QiesongdianCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent) {
    setupViews();
}

void QiesongdianCell::setupViews() {
    // Only h11, the system name, is 16 point and dark; the other four labels are 15 point grey.
    h11 = makeQsdCellLabel(this, ui::Style::fontSize16, false);
    h12 = makeQsdCellLabel(this, ui::Style::fontSize15, true);
    h21 = makeQsdCellLabel(this, ui::Style::fontSize15, true);
    h31 = makeQsdCellLabel(this, ui::Style::fontSize15, true);
    h41 = makeQsdCellLabel(this, ui::Style::fontSize15, true);
    view1 = ui::Hairline::addBottom(this, ui::Style::systemGray());
    layoutViews();
}

QString QiesongdianCell::deviceLine(const QiesongdianData& record) {
    // The number of devices comes from orderdevices, and entry i of sbno is paired with entry i of
    // pno. For example, entries A,B and 1,2 with a count of 2 give "设备盘号:A/1,B/2". A count of 0
    // gives an empty line.
    const int count = orderdevices::shownDeviceCount(record);
    if (count == 0)
        return {};
    const QStringList sbno = orderdevices::entries(record.sbno);
    const QStringList pno = orderdevices::entries(record.pno);
    QStringList devices;
    for (int i = 0; i < count; ++i)
        devices.append(orderdevices::entryAt(sbno, i) + QLatin1Char('/') + orderdevices::entryAt(pno, i));
    return QStringLiteral("设备盘号:") + devices.join(QLatin1Char(','));
}

void QiesongdianCell::setModel(const std::optional<QiesongdianData>& record) {
    if (!record)
        return;
    model_ = record;
    // A record without frmno blanks every label, so a reused cell does not go on showing an
    // earlier order.
    if (!record->frmno) {
        for (ui::Label* label : {h11.data(), h12.data(), h21.data(), h31.data(), h41.data()})
            label->setText({});
        layoutViews();
        return;
    }
    h11->setText(QStringLiteral("系统名称:") + record->system.value_or(QString()));
    h12->setText(*record->frmno);
    h21->setText(QStringLiteral("配电室:") + orderdevices::entryAt(record->pdsname, 0));
    h31->setText(deviceLine(*record));
    // Separators in the notes are turned into commas.
    h41->setText(QStringLiteral("处理说明:") + record->description.value_or(QString()).replace(
                                                   orderdevices::separator, QStringLiteral(",")));
    layoutViews();
}

void QiesongdianCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    layoutViews();
}

// The order number takes the width of its text at the right end of the first line.
void QiesongdianCell::layoutViews() {
    const int w = width();
    const int wide = std::max(0, w - 2 * kCellSide);
    // The system label stops 120 points short of the right edge and leaves that space to the
    // number. At width 375 it is 375 − 120 − 16 = 239 wide.
    h11->setGeometry(kCellSide, kCellTop, std::max(0, w - kCellCaptionRight - kCellSide), kCellLine);
    const int numberWidth = h12->sizeHint().width();
    // Example: at width 375, a number 90 wide starts at x 269 and ends 16 points from the edge.
    h12->setGeometry(w - kCellSide - numberWidth, kCellTop, numberWidth, kCellLine);
    int top = kCellTop;
    for (ui::Label* label : {h21.data(), h31.data(), h41.data()}) {
        // The lower rows are 27 points apart, so the four lines start at y 8, 35, 62 and 89.
        top += kCellLine + kCellGap;
        label->setGeometry(kCellSide, top, wide, kCellLine);
    }
    // The hairline is raised so the labels never cover it.
    view1->raise();
}
