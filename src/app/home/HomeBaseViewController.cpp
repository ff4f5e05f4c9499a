/*
 * Gives each home screen a white window background once its view has loaded.
 */
#include "app/home/HomeBaseViewController.h"

void HomeBaseViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}
