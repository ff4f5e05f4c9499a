/*
 * Lays out a text field and an optional cancel button side by side, both vertically centred, over
 * a grouped background. It forwards the field's edit and begin-editing signals and the button's
 * tap to callbacks the owner sets. The text and placeholder accessors pass straight through to the
 * field. Showing, hiding or retitling the cancel button reruns the layout, as a resize does, so
 * the field always leaves room for the button.
 */
#include "ui/SearchBar.h"

#include "ui/Button.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextMeasure.h"

#include <QPainter>

#include <cmath>

namespace ui {
namespace {

constexpr int margin = 8;
constexpr int fieldHeight = 36;

} // namespace

SearchBar::SearchBar(QWidget* parent)
    : QWidget(parent), field_(new TextField(this)), cancel_(Button::systemButton("Cancel", this)) {
    field_->setBackgroundColor(Style::white(0.93));
    field_->setCornerRadius(10);
    field_->setReturnKeyType(TextField::ReturnKey::Search);
    field_->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    cancel_->setFont(Style::systemFont(17));
    cancel_->hide();

    // Each callback is checked when it fires, so it may be set after construction or left unset.
    connect(field_, &TextField::editingChanged, this, [this] {
        if (onChanged_)
            onChanged_(field_->displayedText());
    });
    connect(field_, &TextField::didBeginEditing, this, [this] {
        if (onBegin_)
            onBegin_();
    });
    cancel_->addAction(this, "cancel", [this] {
        if (onCancel_)
            onCancel_();
    });
}

void SearchBar::setPlaceholder(const QString& placeholder) {
    field_->setPlaceholder(placeholder);
}
QString SearchBar::placeholder() const {
    return field_->placeholder();
}
QString SearchBar::text() const {
    return field_->displayedText();
}
void SearchBar::setText(const QString& text) {
    field_->setText(text);
}

void SearchBar::setShowsCancelButton(bool shows) {
    showsCancel_ = shows;
    cancel_->setVisible(shows);
    layoutParts();
}

void SearchBar::setCancelButtonTitle(const QString& title) {
    cancel_->setTitle(title);
    layoutParts();
}

QString SearchBar::cancelButtonTitle() const {
    return cancel_->title();
}

void SearchBar::endEditing() {
    field_->resignFirstResponder(true);
}

bool SearchBar::isEditing() const {
    return field_->isEditing();
}

// With a width of 320, a height of 44 and a title measuring 50.3, the button is ceil(50.3) + 16 =
// 67 wide at x 253 and y 4, and the field spans x 8 to 253, so it is 245 wide.
void SearchBar::layoutParts() {
    const int y = (height() - fieldHeight) / 2;
    int fieldRight = width() - margin;
    if (showsCancel_) {
        const int buttonWidth =
            int(std::ceil(TextMeasure::width(cancel_->title(), cancel_->font()))) + 2 * margin;
        cancel_->setGeometry(width() - buttonWidth, y, buttonWidth, fieldHeight);
        fieldRight = width() - buttonWidth;
    }
    // The max keeps the field's width from going negative on a bar narrower than the button and
    // margins.
    field_->setGeometry(margin, y, std::max(0, fieldRight - margin), fieldHeight);
}

void SearchBar::resizeEvent(QResizeEvent*) {
    layoutParts();
}

void SearchBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Style::groupedBackground());
}

} // namespace ui
