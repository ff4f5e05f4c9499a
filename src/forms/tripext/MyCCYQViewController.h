#pragma once

#include "forms/tripext/ChuchaiyanqiLists.h"

// The trip-extension list "我的出差延期" (key "4").
class MyCCYQViewController : public ChuchaiyanqiStateList {
    Q_OBJECT
public:
    explicit MyCCYQViewController(QWidget* parent = nullptr);
};
