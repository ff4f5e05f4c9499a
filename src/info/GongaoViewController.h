#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the announcement list. `flag` 1 lists the headquarters announcements, 2 the
// company announcements; `titles` becomes the screen's title when its view loads.
class GongaoViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit GongaoViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("公告"), parent) {}

    QString titles = QStringLiteral("公告");
    int flag = 0;

protected:
    void viewDidLoad() override {
        ModulePlaceholderViewController::viewDidLoad();
        setTitle(titles);
    }
};
