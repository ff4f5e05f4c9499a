#pragma once

#include "forms/trip/ChuchaiCell.h"

// The business-trip card of the archived and own lists, without the next-signer line.
class ChuchaiCellOther : public ChuchaiCell {
    Q_OBJECT
public:
    explicit ChuchaiCellOther(QWidget* parent = nullptr)
        : ChuchaiCell({.nextSigner = false, .voidButton = false, .extraLine = true},
                      QStringLiteral("ChuchaiCellOther"), parent) {}
};
