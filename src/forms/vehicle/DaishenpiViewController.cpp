/*
 * Configures the vehicle dispatch list with key "1" and DaishenpiCell cards, the cards that show
 * the next signer.
 */
#include "forms/vehicle/DaishenpiViewController.h"

#include "forms/vehicle/DaishenpiCell.h"

namespace {

StateListViewController::Config daishenpiViewControllerConfig() {
    auto config = paichelists::config(
        QStringLiteral("1"), QStringLiteral("DaishenpiCell"), [] { return new DaishenpiCell; }, 120);
    return config;
}

} // namespace

DaishenpiViewController::DaishenpiViewController(QWidget* parent)
    : PaicheStateList(daishenpiViewControllerConfig(), &paichelists::showRecord, &paichelists::openRecord,
                      parent) {}
