#pragma once

#include "forms/tripext/ChuchaiyanqiLists.h"

// The trip-extension list "签核中" (key "1").
class DaishenpiCCYQViewController : public ChuchaiyanqiStateList {
    Q_OBJECT
public:
    explicit DaishenpiCCYQViewController(QWidget* parent = nullptr);
};
