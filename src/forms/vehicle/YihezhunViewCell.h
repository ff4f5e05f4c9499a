#pragma once

#include "forms/vehicle/PaicheListCell.h"

// The vehicle dispatch card of the list "已归档".
class YihezhunViewCell : public PaicheListCell {
    Q_OBJECT
public:
    explicit YihezhunViewCell(QWidget* parent = nullptr)
        : PaicheListCell({.nextSigner = false, .voidButton = false}, QStringLiteral("YihezhunViewCell"),
                         parent) {}
};
