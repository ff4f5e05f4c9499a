#pragma once

#include "forms/overtime/JiabanLists.h"

// The overtime list "我的加班" (key "4").
class MyJBViewController : public JiabanStateList {
    Q_OBJECT
public:
    explicit MyJBViewController(QWidget* parent = nullptr);
};
