#pragma once

#include "ui/NavigationItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QHBoxLayout;

namespace ui {

class Button;

// The bar at the top of a navigation stack: the status bar strip, then a 44-point row with the
// left items (or the back button), the title, and the right items of the top screen.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;
    static int statusBarHeight(int screenHeight) { return screenHeight == 812 ? 44 : 20; }
    static int heightFor(int screenHeight) { return statusBarHeight(screenHeight) + rowHeight; }

    explicit NavigationBar(QWidget* parent = nullptr);

    // Shows `item`; `backTitle` is the title of the back button (none when null).
    void display(NavigationItem* item, const QString& backTitle, std::function<void()> backAction);

    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);

    // Test hooks.
    QString titleText() const;
    // The back button's title, or a null text when the bar shows none.
    QString backButtonTitle() const;
    Button* backButton() const { return backButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What had the focus among the bar's buttons, so that its new button takes it over.
    struct FocusedButton {
        QPointer<QWidget> widget;
        QPointer<BarButtonItem> item;
        bool back = false;
    };

    // The item changed: its buttons are made again, and the focus stays with the one that had it.
    void itemChanged();
    FocusedButton focusedButton() const;
    void giveFocusBack(const FocusedButton& focused);
    void rebuild();
    QWidget* widgetFor(BarButtonItem* item);
    void releaseCustomViews();
    void placeTitle();

    QPointer<NavigationItem> item_;
    QString backTitle_;
    std::function<void()> backAction_;
    bool translucent_ = true;
    QLabel* title_;
    QWidget* row_;
    QHBoxLayout* left_;
    QHBoxLayout* right_;
    Button* backButton_ = nullptr;
    QList<QPointer<QWidget>> customViews_;
    // The widget shown for each item.
    QList<std::pair<QPointer<QWidget>, QPointer<BarButtonItem>>> itemWidgets_;
};

} // namespace ui
