#pragma once

#include "forms/trip/ChuchaiLists.h"

// The business-trip list "已归档" (key "2").
class YihezhunCCViewController : public ChuchaiStateList {
    Q_OBJECT
public:
    explicit YihezhunCCViewController(QWidget* parent = nullptr);
};
