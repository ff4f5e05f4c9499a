#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("会议管理").
class MeetingManagerViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit MeetingManagerViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("会议管理"), parent) {}
};
