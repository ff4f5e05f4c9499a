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

// A multiple-choice group laid out like the radio group: a tap flips one option. Its state is one
// JSON item per option; `refreshCheckGroupvalue` turns them into one "1" or "0" per option.
class CheckGroupView : public QWidget {
    Q_OBJECT
public:
    explicit CheckGroupView(QWidget* parent = nullptr);

    QJsonArray checkGroupJSONData;
    // Rebuilt only by `refreshCheckGroupvalue`.
    QStringList checkGroupvalue;
    QList<QPointer<ui::Button>> butAry;
    double butWidth = 40;
    double butHeight = 30;
    double content_x = 8;
    double viewY = 0;
    double viewX = 0;
    double viewWidth = 0;
    QFont content_titleFont;
    double butCornerRadius = 3;

    // The titles that occur in `selected` come out selected.
    virtual void makeCheckGroupJSONData(const QStringList& titles, const QStringList& selected);
    virtual void layoutCheckButtons(const QStringList& titles, const QStringList& selected);
    virtual void makeSelectedCheckGroupJSONData(const QStringList& titles);
    // Every given value shown selected, without taps.
    virtual void layoutSelectedCheckButtons(const QStringList& titles);
    virtual void toggleTappedButton(ui::Button* button);
    QStringList refreshCheckGroupvalue();

    double contentHeight() const { return contentHeight_; }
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
