#pragma once

#include "forms/trip/ChuchaiLists.h"

// The business-trip list "签核中" (key "1").
class DaishenpiCCViewController : public ChuchaiStateList {
    Q_OBJECT
public:
    explicit DaishenpiCCViewController(QWidget* parent = nullptr);
};
