#pragma once

#include "forms/trip/ChuchaiLists.h"

// The business-trip list "已退回" (key "3").
class BohuiCCViewController : public ChuchaiStateList {
    Q_OBJECT
public:
    explicit BohuiCCViewController(QWidget* parent = nullptr);
};
