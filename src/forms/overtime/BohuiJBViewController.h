#pragma once

#include "forms/overtime/JiabanLists.h"

// The overtime list "已退回" (key "3").
class BohuiJBViewController : public JiabanStateList {
    Q_OBJECT
public:
    explicit BohuiJBViewController(QWidget* parent = nullptr);
};
