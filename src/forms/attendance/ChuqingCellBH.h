#pragma once

#include "forms/attendance/ChuqingCell.h"

// The attendance card of the returned list, with its "作废" button.
class ChuqingCellBH : public ChuqingCell {
    Q_OBJECT
public:
    explicit ChuqingCellBH(QWidget* parent = nullptr)
        : ChuqingCell({.nextSigner = false, .voidButton = true}, QStringLiteral("ChuqingCellBH"), parent) {}
};
