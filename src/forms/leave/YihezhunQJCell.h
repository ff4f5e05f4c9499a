#pragma once

#include "forms/leave/QingjiaListCell.h"

// The card of the leave list "已归档".
class YihezhunQJCell : public QingjiaListCell {
    Q_OBJECT
public:
    explicit YihezhunQJCell(QWidget* parent = nullptr)
        : QingjiaListCell({.nextSigner = false, .voidButton = false}, QStringLiteral("YihezhunQJCell"),
                          parent) {}
};
