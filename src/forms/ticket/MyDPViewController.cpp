/*
 * Configures the "我的订票" list with list key "4" and the other-list card at row height 120. Rows are
 * shown and opened through the shared ticket-list helpers.
 */
#include "forms/ticket/MyDPViewController.h"

#include "forms/ticket/DingpiaoCellOther.h"

namespace {

// The lambda makes a new card whenever the list asks for one, and it hands the card the same
// identifier string given to the config.
StateListViewController::Config myDPViewControllerConfig() {
    auto config = dingpiaolists::config(
        QStringLiteral("4"), QStringLiteral("DingiaoCellOther"),
        [] { return new DingpiaoCellOther(QStringLiteral("DingiaoCellOther")); }, 120);
    return config;
}

} // namespace

MyDPViewController::MyDPViewController(QWidget* parent)
    : DingpiaoStateList(myDPViewControllerConfig(), &dingpiaolists::showRecord, &dingpiaolists::openRecord,
                        parent) {}
