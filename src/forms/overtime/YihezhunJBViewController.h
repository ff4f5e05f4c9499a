#pragma once

#include "forms/overtime/JiabanLists.h"

// The overtime list "已归档" (key "2").
class YihezhunJBViewController : public JiabanStateList {
    Q_OBJECT
public:
    explicit YihezhunJBViewController(QWidget* parent = nullptr);
};
