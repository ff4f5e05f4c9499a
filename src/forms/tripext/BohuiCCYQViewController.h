#pragma once

#include "forms/tripext/ChuchaiyanqiLists.h"

// The trip-extension list "已退回" (key "3").
class BohuiCCYQViewController : public ChuchaiyanqiStateList {
    Q_OBJECT
public:
    explicit BohuiCCYQViewController(QWidget* parent = nullptr);
};
