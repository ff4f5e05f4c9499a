#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("切送电").
class QieSongdianViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit QieSongdianViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("切送电"), parent) {}
};
