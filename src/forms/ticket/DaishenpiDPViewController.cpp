/*
 * Builds the in-signing ticket-booking list (key "1") from the shared setup. It uses the card with
 * the next-signer line and a row height of 150.
 */
#include "forms/ticket/DaishenpiDPViewController.h"

#include "forms/ticket/DingpiaoCell.h"

namespace {

StateListViewController::Config daishenpiDPViewControllerConfig() {
    auto config = dingpiaolists::config(
        QStringLiteral("1"), QStringLiteral("DingpiaoCell"), [] { return new DingpiaoCell; }, 150);
    // The list reloads each time it appears, so forms that have moved on in signing are refreshed
    // when the user comes back.
    config.refreshOn = StateListViewController::RefreshOn::EveryAppearance;
    return config;
}

} // namespace

DaishenpiDPViewController::DaishenpiDPViewController(QWidget* parent)
    : DingpiaoStateList(daishenpiDPViewControllerConfig(), &dingpiaolists::showRecord,
                        &dingpiaolists::openRecord, parent) {}
