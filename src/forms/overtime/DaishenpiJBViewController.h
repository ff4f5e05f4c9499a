#pragma once

#include "forms/overtime/JiabanLists.h"

// The overtime list "签核中" (key "1").
class DaishenpiJBViewController : public JiabanStateList {
    Q_OBJECT
public:
    explicit DaishenpiJBViewController(QWidget* parent = nullptr);
};
