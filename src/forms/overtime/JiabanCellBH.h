#pragma once

#include "forms/overtime/JiabanCell.h"

// The overtime card of the returned list, with its "作废" button.
class JiabanCellBH : public JiabanCell {
    Q_OBJECT
public:
    explicit JiabanCellBH(QWidget* parent = nullptr)
        : JiabanCell({.nextSigner = false, .voidButton = true}, QStringLiteral("JiabanCellBH"), parent) {}
};
