#pragma once

#include "forms/tripext/ChuchaiyanqiCell.h"

// The trip-extension card of the returned list, with its "作废" button.
class ChuchaiyanqiCellBH : public ChuchaiyanqiCell {
    Q_OBJECT
public:
    explicit ChuchaiyanqiCellBH(QWidget* parent = nullptr)
        : ChuchaiyanqiCell({.nextSigner = false, .voidButton = true, .extraLine = true},
                           QStringLiteral("ChuchaiyanqiCellBH"), parent) {}
};
