#pragma once

#include "forms/leave/QingjiaListCell.h"

// The card of the leave list "签核中".
class DaishenpiQJCell : public QingjiaListCell {
    Q_OBJECT
public:
    explicit DaishenpiQJCell(QWidget* parent = nullptr)
        : QingjiaListCell({.nextSigner = true, .voidButton = false}, QStringLiteral("DaishenpiQJCell"),
                          parent) {}
};
