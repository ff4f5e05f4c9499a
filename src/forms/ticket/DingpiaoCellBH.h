#pragma once

#include "forms/ticket/DingpiaoCell.h"

// The card of the returned list, with its "作废" button.
class DingpiaoCellBH : public DingpiaoCell {
    Q_OBJECT
public:
    explicit DingpiaoCellBH(QWidget* parent = nullptr)
        : DingpiaoCell({.nextSigner = false, .voidButton = true, .extraLine = true},
                       QStringLiteral("DingpiaoCellBH"), parent) {}
};
