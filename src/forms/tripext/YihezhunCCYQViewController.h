#pragma once

#include "forms/tripext/ChuchaiyanqiLists.h"

// The trip-extension list "已归档" (key "2").
class YihezhunCCYQViewController : public ChuchaiyanqiStateList {
    Q_OBJECT
public:
    explicit YihezhunCCYQViewController(QWidget* parent = nullptr);
};
