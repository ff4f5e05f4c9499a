#pragma once

#include "forms/leave/QingjiaListCell.h"

// The card of the leave list "我的请假".
class MyQJCell : public QingjiaListCell {
    Q_OBJECT
public:
    explicit MyQJCell(QWidget* parent = nullptr)
        : QingjiaListCell({.nextSigner = false, .voidButton = false}, QStringLiteral("MyQJCell"), parent) {}
};
