#pragma once

#include "forms/attendance/ChuqingLists.h"

// The attendance list "签核中" (key "1").
class DaishenpiCQViewController : public ChuqingStateList {
    Q_OBJECT
public:
    explicit DaishenpiCQViewController(QWidget* parent = nullptr);
};
