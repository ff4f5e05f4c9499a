#pragma once

#include "forms/overtime/JiabanCell.h"

// The overtime card of the archived and own lists: no next-signer line.
class JiabanCellOther : public JiabanCell {
    Q_OBJECT
public:
    explicit JiabanCellOther(QWidget* parent = nullptr)
        : JiabanCell({.nextSigner = false, .voidButton = false}, QStringLiteral("JiabanCellOther"), parent) {}
};
