#pragma once

#include "forms/ticket/DingpiaoLists.h"

// The ticket-booking list "我的订票" (key "4").
class MyDPViewController : public DingpiaoStateList {
    Q_OBJECT
public:
    explicit MyDPViewController(QWidget* parent = nullptr);
};
