/*
 * Builds a screen that shows only a module's name. The view's title is set at construction. The
 * name label is created on load, fills the view's rect and is refitted on every resize.
 */
#include "app/workbench/ModulePlaceholderViewController.h"

#include "ui/Label.h"
#include "ui/Style.h"

ModulePlaceholderViewController::ModulePlaceholderViewController(const QString& moduleName, QWidget* parent)
    : ui::ViewController(parent), moduleName_(moduleName) {
    setTitle(moduleName);
}

void ModulePlaceholderViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::Style::backgroundGrayColor());
    setPalette(palette);
    // The label exists only once the view has loaded, so until then nameLabel_ stays null and
    // resizeEvent skips it.
    nameLabel_ = new ui::Label(moduleName_, this);
    nameLabel_->setObjectName(QStringLiteral("moduleName"));
    nameLabel_->setAlignment(Qt::AlignCenter);
    nameLabel_->setFont(ui::Style::systemFont(17));
    nameLabel_->setTextColor(ui::Style::darkGray());
    nameLabel_->setGeometry(rect());
    nameLabel_->show();
}

void ModulePlaceholderViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    if (nameLabel_)
        nameLabel_->setGeometry(rect());
}
