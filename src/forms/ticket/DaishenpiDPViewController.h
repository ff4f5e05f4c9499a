#pragma once

#include "forms/ticket/DingpiaoLists.h"

// The ticket-booking list "签核中" (key "1").
class DaishenpiDPViewController : public DingpiaoStateList {
    Q_OBJECT
public:
    explicit DaishenpiDPViewController(QWidget* parent = nullptr);
};
