#pragma once

#include "forms/attendance/ChuqingLists.h"

// The attendance list "已退回" (key "3").
class BohuiCQViewController : public ChuqingStateList {
    Q_OBJECT
public:
    explicit BohuiCQViewController(QWidget* parent = nullptr);
};
