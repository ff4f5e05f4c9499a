#pragma once

#include <QFont>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace ui {
class Button;
}

namespace formkit {

// A single-choice group: one button per option title, with a mark and the title, laid out left to
// right and wrapped into rows. Its state is one JSON item per option ("is_selected", "value",
// "id"); the screens read the "value" of the selected item.
class RadioGroupView : public QWidget {
    Q_OBJECT
public:
    explicit RadioGroupView(QWidget* parent = nullptr);

    QJsonArray radioGroupJSONData;
    QList<QPointer<ui::Button>> butAry;
    double butWidth = 40;
    double butHeight = 30;
    double content_x = 8;
    double viewY = 0;
    double viewX = 0;
    double viewWidth = 0;
    QFont content_titleFont;
    double butCornerRadius = 3;

    virtual void makeRadioGroupJSONData(const QStringList& titles);
    // Tappable buttons; the first option comes out selected.
    virtual void layoutRadioButtons(const QStringList& titles);
    // The same without taps: a saved choice shown first.
    virtual void layoutRadioButtonsReadOnly(const QStringList& titles);
    virtual void selectTappedButton(ui::Button* button);
    virtual void clearSelection();

    // The height the laid-out buttons need (0 before a layout or without options).
    double contentHeight() const { return contentHeight_; }
    // The "value" of the selected item, empty when none is selected.
    QString selectedValue() const;
    // Wraps the laid-out buttons again when the width of the screen (the window) has changed since.
    void followScreenWidth();

signals:
    void contentHeightChanged(double height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutButtons(const QStringList& titles, bool tappable);
    void senderEventWithSender(ui::Button* button);

    double contentHeight_ = 0;
    QList<double> buttonWidths_;
};

} // namespace formkit
