#pragma once

#include "ui/ViewController.h"

#include <QIcon>

class QToolButton;

namespace ui {

// Screens side by side under a tab bar; one is shown at a time. The bar hides while the selected
// tab's navigation stack holds a screen that asks for it (hidesBottomBarWhenPushed).
class TabBarController : public ViewController {
    Q_OBJECT
public:
    static int barHeight(int screenHeight) { return 49 + (screenHeight == 812 ? 34 : 0); }

    explicit TabBarController(QWidget* parent = nullptr);

    void addTab(ViewController* vc, const QString& title, const QIcon& image = {},
                const QIcon& selectedImage = {});
    QList<ViewController*> viewControllers() const;
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;

    bool isTabBarHidden() const { return barHidden_; }
    void updateBarVisibility();
    QWidget* tabBar() const { return bar_; }
    QToolButton* tabButton(int index) const;
    // The colour of the selected tab: its title, and its image drawn in that colour (system blue
    // unless set).
    QColor tintColor() const { return tint_; }
    void setTintColor(const QColor& color);

protected:
    QList<ViewController*> appearanceChildren() const override;
    bool holdsChild(const ViewController* child) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tab {
        QPointer<ViewController> vc;
        QToolButton* button;
        QIcon image;
        QIcon selectedImage;
    };

    void layoutContent();
    void refreshButtons();

    QWidget* bar_;
    QList<Tab> tabs_;
    QColor tint_;
    int selected_ = -1;
    bool barHidden_ = false;
};

} // namespace ui
