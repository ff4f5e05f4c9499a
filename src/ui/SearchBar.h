#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

class Button;
class TextField;

// A search field in a bar, with a cancel button that the screen shows or hides. Reports the
// text on every change the user makes (while composing, the text as shown, marked letters
// included), the start of editing and a tap on the cancel button. Text set by code reports
// nothing.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    explicit SearchBar(QWidget* parent = nullptr);

    void setPlaceholder(const QString& placeholder);
    QString placeholder() const;
    QString text() const;
    void setText(const QString& text);

    void setShowsCancelButton(bool shows);
    bool showsCancelButton() const { return showsCancel_; }
    void setCancelButtonTitle(const QString& title);
    QString cancelButtonTitle() const;

    void setOnTextChanged(std::function<void(const QString&)> onChanged) {
        onChanged_ = std::move(onChanged);
    }
    void setOnBeginEditing(std::function<void()> onBegin) { onBegin_ = std::move(onBegin); }
    void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }

    // Gives up the keyboard.
    void endEditing();
    bool isEditing() const;

    TextField* textField() const { return field_; }
    Button* cancelButton() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutParts();

    TextField* field_;
    Button* cancel_;
    bool showsCancel_ = false;
    std::function<void(const QString&)> onChanged_;
    std::function<void()> onBegin_;
    std::function<void()> onCancel_;
};

} // namespace ui
