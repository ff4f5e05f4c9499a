#pragma once

#include "forms/vehicle/PaicheLists.h"

// The vehicle dispatch list "我的派车" (key "4").
class MypaicheViewController : public PaicheStateList {
    Q_OBJECT
public:
    explicit MypaicheViewController(QWidget* parent = nullptr);
};
