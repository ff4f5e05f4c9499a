#pragma once

#include "forms/ticket/DingpiaoLists.h"

// The ticket-booking list "已归档" (key "2").
class YihezhunDPViewController : public DingpiaoStateList {
    Q_OBJECT
public:
    explicit YihezhunDPViewController(QWidget* parent = nullptr);
};
