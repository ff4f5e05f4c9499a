#include "ui/ImageBackButton.h"

#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationItem.h"
#include "ui/Style.h"
#include "ui/ViewController.h"

namespace ui {

Button* setImageBackButton(ViewController* screen) {
    auto* button = new Button;
    button->setObjectName(QStringLiteral("imageBackButton"));
    button->setImage(ImageView::imageNamed(QStringLiteral("navi_go_back.png")));
    button->setImage(ImageView::imageNamed(QStringLiteral("naviback-4.png")), Button::State::Highlighted);
    button->setTitle(NavigationItem::defaultBackTitle);
    // The bar is light: a white title, as on the dark bars these images were drawn for, would not show.
    button->setTitleColor(Style::systemBlue());
    button->setFont(Style::systemFont17());
    // Taps over the bar's whole height, as its other buttons take them.
    button->resize(button->sizeHint().width(), NavigationBar::rowHeight);
    button->addAction(screen, QStringLiteral("back"), [screen] { screen->closeScreen(true); });
    screen->navigationItem()->setLeftItem(BarButtonItem::custom(button));
    return button;
}

} // namespace ui
