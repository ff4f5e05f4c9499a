#pragma once

#include "forms/vehicle/PaicheLists.h"

// The vehicle dispatch list "已归档" (key "2").
class YihezhunViewController : public PaicheStateList {
    Q_OBJECT
public:
    explicit YihezhunViewController(QWidget* parent = nullptr);
};
