#pragma once

#include "forms/trip/ChuchaiCell.h"

// The business-trip card of the returned list, with its "作废" button.
class ChuchaiCellBH : public ChuchaiCell {
    Q_OBJECT
public:
    explicit ChuchaiCellBH(QWidget* parent = nullptr)
        : ChuchaiCell({.nextSigner = false, .voidButton = true, .extraLine = true},
                      QStringLiteral("ChuchaiCellBH"), parent) {}
};
