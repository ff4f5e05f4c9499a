#pragma once

#include "forms/leave/QingjiaLists.h"

// The leave list "已归档" (key "2").
class YihezhunQJViewController : public QingjiaStateList {
    Q_OBJECT
public:
    explicit YihezhunQJViewController(QWidget* parent = nullptr);
};
