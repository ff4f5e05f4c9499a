#pragma once

#include "forms/leave/QingjiaLists.h"

// The leave list "已退回" (key "3").
class BohuiQJViewController : public QingjiaStateList {
    Q_OBJECT
public:
    explicit BohuiQJViewController(QWidget* parent = nullptr);
};
