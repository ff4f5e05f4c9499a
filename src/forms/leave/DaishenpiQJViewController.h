#pragma once

#include "forms/leave/QingjiaLists.h"

// The leave list "签核中" (key "1").
class DaishenpiQJViewController : public QingjiaStateList {
    Q_OBJECT
public:
    explicit DaishenpiQJViewController(QWidget* parent = nullptr);
};
