#pragma once

#include <QWidget>

namespace formkit {

// A container of one text field (tag 1) and an underline view (tag 2) found by tag: the underline
// turns red while the field is edited and grey afterwards.
class InputView : public QWidget {
    Q_OBJECT
public:
    static constexpr int textFieldTag = 1;
    static constexpr int underlineTag = 2;

    explicit InputView(QWidget* parent = nullptr);

    // Sets up the tagged field; call after the subviews are in place (repeating changes nothing).
    void didMoveToSuperview();
    void textFieldDidBeginEditing();
    void textFieldDidEndEditing();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* viewWithTag(int tag) const;
};

} // namespace formkit
