#pragma once

#include "forms/leave/QingjiaListCell.h"

// The card of the leave list "已退回".
class BohuiQJCell : public QingjiaListCell {
    Q_OBJECT
public:
    explicit BohuiQJCell(QWidget* parent = nullptr)
        : QingjiaListCell({.nextSigner = false, .voidButton = true}, QStringLiteral("BohuiQJCell"), parent) {}
};
