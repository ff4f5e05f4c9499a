#pragma once

#include "info/GuizhangListViewController.h"

// "公司规章": the rules of the user's company (key "2"), latest first.
class GSGuizhangViewController : public GuizhangListViewController {
    Q_OBJECT
public:
    explicit GSGuizhangViewController(QWidget* parent = nullptr)
        : GuizhangListViewController(QStringLiteral("2"), Order::LatestFirst, parent) {}
};
