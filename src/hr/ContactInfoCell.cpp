/*
 * Builds five rows in a vertical layout, each a marked title beside a self-sizing TextView and
 * followed by a one-pixel rule, and fills them from a Subproject. Every text change goes through
 * textViewDidChange. It asks the enclosing table to measure its rows again, keeps the emergency
 * contact placeholder in step with that text, and reports all five texts through onTextChange.
 * heightForWidth takes its height from the layout, so the row grows as the texts wrap. configure
 * sets configuring_ around its own writes, so filling the cell starts no table update.
 */
#include "hr/ContactInfoCell.h"

#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/StyledText.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumRowHeight = 56; // a one-line text with its insets and the row's margins

} // namespace

ContactInfoCell::ContactInfoCell(QWidget* parent)
    : EmployeeInfoCell(QStringLiteral("ContactInfoCell"), parent) {
    auto* stack = new QVBoxLayout(contentView());
    stack->setContentsMargins(16, 0, 16, 0);
    stack->setSpacing(0);
    // Each call adds one row and its rule to the stack and returns the row's text view; the order
    // of the calls is the order on screen.
    const auto addRow = [&](const QString& title) {
        auto* row = new QWidget(contentView());
        row->setMinimumHeight(kMinimumRowHeight);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 8, 0, 8);
        auto* label = new ui::Label(row);
        label->setFont(ui::Style::systemFont17());
        label->setFixedWidth(100);
        label->setStyledText(markedTitle(title));
        auto* view = new ui::TextView(row);
        view->setFont(ui::Style::systemFont16());
        view->setBackgroundColor(Qt::transparent);
        view->setTextColor(Qt::black);
        view->setScrollEnabled(false);
        view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // An inner margin at the sides keeps the text off the edit frame; a line too long for the
        // view wraps, even inside a run of digits or letters, so its start is never scrolled away.
        view->setTextInsets(QMarginsF(6, 8, 6, 8));
        view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->addWidget(label, 0, Qt::AlignVCenter);
        layout->addWidget(view, 1, Qt::AlignVCenter);
        stack->addWidget(row);
        auto* line = new QWidget(contentView());
        line->setAttribute(Qt::WA_StyledBackground);
        line->setStyleSheet(QStringLiteral("background: rgb(170, 170, 170);"));
        line->setFixedHeight(1);
        stack->addWidget(line);
        // The view is captured so the handler knows which row changed, which the placeholder check
        // needs.
        connect(view, &ui::TextView::didChange, this, [this, view] { textViewDidChange(view); });
        return view;
    };
    cityTextView = addRow(QStringLiteral("户口地址"));
    addressTextView = addRow(QStringLiteral("现住地址"));
    phoneTextView = addRow(QStringLiteral("手机号码"));
    emailTextView = addRow(QStringLiteral("个人邮箱"));
    sosnameTextView = addRow(QStringLiteral("紧急联络人"));
    // The placeholder is a child of the emergency contact view, so it lies over that view's text.
    // It is shown only while that text is empty and takes no touches, so taps still reach the
    // view.
    sosnamePlaceholderLabel = new ui::Label(QStringLiteral("(姓名+关系+电话)"), sosnameTextView);
    sosnamePlaceholderLabel->setFont(ui::Style::systemFont16());
    sosnamePlaceholderLabel->setTextColor(ui::Style::lightGray());
    sosnamePlaceholderLabel->setGeometry(10, 8, 220, 22); // in line with the text, inside the margin
    sosnamePlaceholderLabel->setUserInteractionEnabled(false);
}

int ContactInfoCell::heightForWidth(int width) const {
    QLayout* stack = contentView()->layout();
    // This takes the larger of the wrapped height at this width and the layout's preferred height,
    // so the cell never comes out shorter than its hint. Each row is at least kMinimumRowHeight.
    return qMax(stack->heightForWidth(width), stack->sizeHint().height());
}

void ContactInfoCell::configure(const std::optional<Subproject>& item, bool editable) {
    EmployeeInfoCell::configure(item, editable);
    const Subproject shown = item.value_or(Subproject{});
    const QList<std::pair<ui::TextView*, std::optional<QString>>> values{{cityTextView, shown.city},
                                                                         {addressTextView, shown.locat},
                                                                         {phoneTextView, shown.telephone},
                                                                         {emailTextView, shown.email},
                                                                         {sosnameTextView, shown.zecontact}};
    // The table is handing this cell out: it measures the row itself once the texts are in.
    configuring_ = true;
    // Editable state, frame and text are set for all five views before any change is handled, so
    // every report below sees the whole new set of texts.
    for (const auto& [view, value] : values) {
        view->setEditable(editable);
        view->setBorder(editable ? 1 : 0, editable ? QColor(Qt::black) : QColor(Qt::transparent));
        view->setText(value.value_or(QString()));
    }
    // Each view is handled once by hand after the texts are in. This reports the configured texts
    // to onTextChange, if it is set, and updates the placeholder.
    for (const auto& [view, value] : values)
        textViewDidChange(view);
    configuring_ = false;
    sosnamePlaceholderLabel->setVisible(sosnameTextView->text().isEmpty());
}

void ContactInfoCell::textViewDidChange(ui::TextView* view) {
    // An empty batch update makes the table measure its rows again through heightForWidth, so a
    // text that wraps onto a new line grows its row. It is skipped while configure runs and when
    // the cell is in no table.
    auto* table = ui::Keyboard::enclosing<ui::TableView>(this);
    if (table && !configuring_)
        table->performBatchUpdates([] {});
    if (view == sosnameTextView)
        sosnamePlaceholderLabel->setVisible(sosnameTextView->text().isEmpty());
    if (onTextChange)
        onTextChange(cityTextView->text(), addressTextView->text(), phoneTextView->text(),
                     emailTextView->text(), sosnameTextView->text());
}
