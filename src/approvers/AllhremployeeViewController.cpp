#include "approvers/AllhremployeeViewController.h"

#include "approvers/ChangyongagentDataModel.h"

namespace {
constexpr double kTimeoutSeconds = 300;
}

AllhremployeeViewController::AllhremployeeViewController(QWidget* parent)
    : ContactViewController(QStringLiteral("/main/allHRnEmployee"), kTimeoutSeconds,
                            std::make_unique<ChangyongagentDataModel>(), parent) {
    setObjectName(QStringLiteral("AllhremployeeViewController"));
}
