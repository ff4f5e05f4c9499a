#pragma once

#include "forms/vehicle/PaicheLists.h"

// The vehicle dispatch list "已退回" (key "3").
class BohuiViewController : public PaicheStateList {
    Q_OBJECT
public:
    explicit BohuiViewController(QWidget* parent = nullptr);
};
