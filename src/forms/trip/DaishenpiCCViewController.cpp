/*
 * Builds the business-trip list for state key "1": ChuchaiCell cards 150 high, with records shown
 * and opened through the shared chuchailists functions.
 */
#include "forms/trip/DaishenpiCCViewController.h"

#include "forms/trip/ChuchaiCell.h"

namespace {

StateListViewController::Config daishenpiCCConfig() {
    auto config = chuchailists::config(
        QStringLiteral("1"), QStringLiteral("ChuchaiCell"), [] { return new ChuchaiCell; }, 150);
    return config;
}

} // namespace

DaishenpiCCViewController::DaishenpiCCViewController(QWidget* parent)
    : ChuchaiStateList(daishenpiCCConfig(), &chuchailists::showRecord, &chuchailists::openRecord, parent) {}
