#pragma once

#include "forms/vehicle/PaicheLists.h"

// The vehicle dispatch list "签核中" (key "1").
class DaishenpiViewController : public PaicheStateList {
    Q_OBJECT
public:
    explicit DaishenpiViewController(QWidget* parent = nullptr);
};
