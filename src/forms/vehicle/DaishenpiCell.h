#pragma once

#include "forms/vehicle/PaicheListCell.h"

// The vehicle dispatch card of the list "签核中".
class DaishenpiCell : public PaicheListCell {
    Q_OBJECT
public:
    explicit DaishenpiCell(QWidget* parent = nullptr)
        : PaicheListCell({.nextSigner = true, .voidButton = false}, QStringLiteral("DaishenpiCell"), parent) {
    }
};
