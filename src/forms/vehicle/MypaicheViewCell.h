#pragma once

#include "forms/vehicle/PaicheListCell.h"

// The vehicle dispatch card of the list "我的派车".
class MypaicheViewCell : public PaicheListCell {
    Q_OBJECT
public:
    explicit MypaicheViewCell(QWidget* parent = nullptr)
        : PaicheListCell({.nextSigner = false, .voidButton = false}, QStringLiteral("MypaicheViewCell"),
                         parent) {}
};
