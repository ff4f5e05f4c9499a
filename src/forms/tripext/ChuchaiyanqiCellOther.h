#pragma once

#include "forms/tripext/ChuchaiyanqiCell.h"

// The trip-extension card of the archived and own lists, without the next-signer line.
class ChuchaiyanqiCellOther : public ChuchaiyanqiCell {
    Q_OBJECT
public:
    explicit ChuchaiyanqiCellOther(QWidget* parent = nullptr)
        : ChuchaiyanqiCell({.nextSigner = false, .voidButton = false, .extraLine = true},
                           QStringLiteral("ChuchaiyanqiCellOther"), parent) {}
};
