#pragma once

#include "forms/leave/QingjiaLists.h"

// The leave list "我的请假" (key "4").
class MyQJViewController : public QingjiaStateList {
    Q_OBJECT
public:
    explicit MyQJViewController(QWidget* parent = nullptr);
};
