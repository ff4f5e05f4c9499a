#pragma once

#include "forms/attendance/ChuqingLists.h"

// The attendance list "已归档" (key "2").
class YihezhunCQViewController : public ChuqingStateList {
    Q_OBJECT
public:
    explicit YihezhunCQViewController(QWidget* parent = nullptr);
};
