/*
 * Sets up the employee directory screen with its path, a 300-second time-out, and the frequently
 * used agents list as the file its picks are saved into.
 */
#include "approvers/AllhremployeeViewController.h"

#include "approvers/ChangyongagentDataModel.h"

namespace {
constexpr double kDirectoryTimeoutSeconds = 300;
}

AllhremployeeViewController::AllhremployeeViewController(QWidget* parent)
    : ContactViewController(QStringLiteral("/main/allHRnEmployee"), kDirectoryTimeoutSeconds,
                            std::make_unique<ChangyongagentDataModel>(), parent) {
    setObjectName(QStringLiteral("AllhremployeeViewController"));
}
