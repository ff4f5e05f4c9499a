#pragma once

#include "forms/ticket/DingpiaoLists.h"

// The ticket-booking list "已退回" (key "3").
class BohuiDPViewController : public DingpiaoStateList {
    Q_OBJECT
public:
    explicit BohuiDPViewController(QWidget* parent = nullptr);
};
