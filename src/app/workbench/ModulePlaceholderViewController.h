#pragma once

#include "ui/ViewController.h"

namespace ui {
class Label;
}

// Stands in for a module's entry screen until the module is built: titled with the module's name,
// and showing that name. A module replaces its placeholder with its real screen of the same name.
class ModulePlaceholderViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit ModulePlaceholderViewController(const QString& moduleName, QWidget* parent = nullptr);

    QString moduleName() const { return moduleName_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString moduleName_;
    ui::Label* nameLabel_ = nullptr;
};
