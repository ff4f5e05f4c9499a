#pragma once

#include "forms/vehicle/PaicheListCell.h"

// The vehicle dispatch card of the list "已退回".
class BohuiViewCell : public PaicheListCell {
    Q_OBJECT
public:
    explicit BohuiViewCell(QWidget* parent = nullptr)
        : PaicheListCell({.nextSigner = false, .voidButton = true}, QStringLiteral("BohuiViewCell"), parent) {
    }
};
