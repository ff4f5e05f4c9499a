#pragma once

#include "forms/trip/ChuchaiLists.h"

// The business-trip list "我的出差" (key "4").
class MyCCViewController : public ChuchaiStateList {
    Q_OBJECT
public:
    explicit MyCCViewController(QWidget* parent = nullptr);
};
