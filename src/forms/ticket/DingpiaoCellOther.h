#pragma once

#include "forms/ticket/DingpiaoCell.h"

// The card of the archived and own lists: no next-signer line.
class DingpiaoCellOther : public DingpiaoCell {
    Q_OBJECT
public:
    explicit DingpiaoCellOther(const QString& reuseIdentifier = QStringLiteral("DingpiaoCellOther"),
                               QWidget* parent = nullptr)
        : DingpiaoCell({.nextSigner = false, .voidButton = false, .extraLine = true}, reuseIdentifier,
                       parent) {}
};
