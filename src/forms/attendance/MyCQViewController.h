#pragma once

#include "forms/attendance/ChuqingLists.h"

// The attendance list "我的出勤" (key "4").
class MyCQViewController : public ChuqingStateList {
    Q_OBJECT
public:
    explicit MyCQViewController(QWidget* parent = nullptr);
};
