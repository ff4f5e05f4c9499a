#pragma once

#include "info/GuizhangListViewController.h"

// "总部规章": the headquarters rules (key "1"), in reply order.
class ZBGuizhangViewController : public GuizhangListViewController {
    Q_OBJECT
public:
    explicit ZBGuizhangViewController(QWidget* parent = nullptr)
        : GuizhangListViewController(QStringLiteral("1"), Order::AsReplied, parent) {}
};
