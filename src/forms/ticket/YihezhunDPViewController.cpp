/*
 * Configures the archived ticket list (key "2") with the other-list card at row height 120,
 * showing and opening rows through the shared ticket-list helpers.
 */
#include "forms/ticket/YihezhunDPViewController.h"

#include "forms/ticket/DingpiaoCellOther.h"

namespace {

StateListViewController::Config yihezhunDPViewControllerConfig() {
    auto config = dingpiaolists::config(
        QStringLiteral("2"), QStringLiteral("DingpiaoCellOther"), [] { return new DingpiaoCellOther; }, 120);
    return config;
}

} // namespace

YihezhunDPViewController::YihezhunDPViewController(QWidget* parent)
    : DingpiaoStateList(yihezhunDPViewControllerConfig(), &dingpiaolists::showRecord,
                        &dingpiaolists::openRecord, parent) {}
