/*
 * Declares the switch. Its on/off state is the button's checked state, the tint colours only
 * change painting, and tag is an integer it stores but never reads.
 */
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace ui {

// An on/off switch. `valueChanged` reports the user's flips only, never `setOn`.
class Switch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on) { setChecked(on); }
    void setOnTintColor(const QColor& color);
    void setThumbTintColor(const QColor& color);
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // The constructor fixes the widget to this size.
    QSize sizeHint() const override { return QSize(51, 31); }

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor onTint_;
    QColor thumbTint_ = Qt::white;
    int tag_ = 0;
};

} // namespace ui
