#pragma once

#include "forms/attendance/ChuqingCell.h"

// The attendance card of the archived and own lists, without the next-signer line.
class ChuqingCellOther : public ChuqingCell {
    Q_OBJECT
public:
    explicit ChuqingCellOther(QWidget* parent = nullptr)
        : ChuqingCell({.nextSigner = false, .voidButton = false}, QStringLiteral("ChuqingCellOther"),
                      parent) {}
};
