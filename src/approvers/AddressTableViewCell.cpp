/*
 * Lays out and fills the person row. The constructor builds four text labels and a mark image,
 * `resizeEvent` places them by hand on every resize, and `show` fills them. Both model setters go
 * through `show`. Each setter keeps the last value it was given, so a screen can read back what a
 * row holds. The mark is set apart from the person, so a row can change its mark without refilling
 * the labels.
 */
#include "approvers/AddressTableViewCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

#include <algorithm>

namespace {

constexpr int kSideMargin = 20;
constexpr int kRightMargin = 65;
constexpr int kMarkRightMargin = 35;
constexpr int kLineHeight = 22;
constexpr int kTop = 8;
constexpr int kMarkSize = 22;
constexpr int kMinNameWidth = 100;

// Every caption gets the light font at the given size and the given alignment; text colour is left
// to the caller.
ui::Label* makeCaption(QWidget* parent, double size, Qt::Alignment alignment, const QString& text) {
    auto* label = new ui::Label(text, parent);
    label->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), size));
    label->setAlignment(alignment);
    return label;
}

} // namespace

AddressTableViewCell::AddressTableViewCell(QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier, parent) {
    // The name starts empty, and the other three start with fixed caption texts until a person is
    // shown.
    username = makeCaption(this, 17, Qt::AlignLeft, QString());
    jobnumber = makeCaption(this, 16, Qt::AlignLeft, QStringLiteral("工号"));
    company = makeCaption(this, 16, Qt::AlignRight, QStringLiteral("公司"));
    dept = makeCaption(this, 16, Qt::AlignRight, QStringLiteral("部门"));
    for (ui::Label* caption : {jobnumber, company, dept})
        caption->setTextColor(ui::Style::darkGray());
    // AspectFit keeps the mark image's proportions inside its 22-point square.
    imageView1 = new ui::ImageView(this);
    imageView1->setContentMode(ui::ImageView::ContentMode::AspectFit);
    setupUI();
}

void AddressTableViewCell::setupUI() {
    // Raising in this order stacks the five views above siblings created before them, with the
    // mark image on top.
    for (QWidget* view : std::initializer_list<QWidget*>{username, jobnumber, company, dept, imageView1})
        view->raise();
}

void AddressTableViewCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    const int w = width();
    // The second line starts one gap below the first: 8 + 22 + 8 = 38.
    const int secondLine = kTop + kLineHeight + kTop;
    const int rightEdge = w - kRightMargin;
    // The two columns share the row: the name column takes at least 100 points, the company column
    // what is left up to its right edge.
    const int leftWidth = std::max(kMinNameWidth, rightEdge / 2 - kSideMargin);
    // For a 375-point row, rightEdge is 310 and the name column is max(100, 155 - 20) = 135 wide.
    // The company column then starts at 20 + 135 + 4 = 159 and is 310 - 159 = 151 wide.
    const int rightLeft = kSideMargin + leftWidth + 4;
    username->setGeometry(kSideMargin, kTop, leftWidth, kLineHeight);
    jobnumber->setGeometry(kSideMargin, secondLine, leftWidth, kLineHeight);
    // On a narrow row the 100-point floor can push rightLeft past rightEdge. At width 150,
    // rightEdge is 85 and rightLeft is 124, so the clamp gives width 0 instead of -39.
    company->setGeometry(rightLeft, kTop, std::max(0, rightEdge - rightLeft), kLineHeight);
    dept->setGeometry(rightLeft, secondLine, std::max(0, rightEdge - rightLeft), kLineHeight);
    // The mark sits 35 points in from the right edge and is centred vertically: in a 70-point row,
    // y = (70 - 22) / 2 = 24.
    imageView1->setGeometry(w - kMarkRightMargin - kMarkSize, (height() - kMarkSize) / 2, kMarkSize,
                            kMarkSize);
}

void AddressTableViewCell::show(const std::optional<QString>& name, const std::optional<QString>& number,
                                const std::optional<QString>& companyName,
                                const std::optional<QString>& deptName) {
    // A missing name clears all four labels, even when the other fields hold values.
    if (!name) {
        for (ui::Label* label : {username, jobnumber, company, dept})
            label->setText(QString());
        return;
    }
    username->setText(*name);
    // A missing field shows as empty text, so a reused row keeps nothing from the person it showed
    // before.
    jobnumber->setText(number.value_or(QString()));
    company->setText(companyName.value_or(QString()));
    dept->setText(deptName.value_or(QString()));
}

void AddressTableViewCell::setAddressContentsModel(const std::optional<Person>& person) {
    // The model is stored even when empty. Only a present person refreshes the labels, so an empty
    // value leaves the previous text on screen.
    addressContentsModel_ = person;
    if (person)
        show(person->name, person->number, person->company, person->dept);
}

void AddressTableViewCell::setChangyongContentsModel(const std::optional<ChangyongBook>& person) {
    // Same rule as the address model: the value is always stored, and the labels change only for a
    // present person.
    changyongContentsModel_ = person;
    if (person)
        show(person->name, person->number, person->company, person->dept);
}

void AddressTableViewCell::setMark(const QString& imageName) {
    // An empty name sets a null pixmap instead of looking up an image, so a reused cell drops its
    // old mark.
    if (imageName.isEmpty())
        imageView1->setImage(QPixmap());
    else
        imageView1->setImageNamed(imageName);
}
