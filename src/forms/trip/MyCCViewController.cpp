/*
 * Builds the business-trip list for state key "4" with ChuchaiCellOther cards 122 high, showing
 * and opening records through the shared chuchailists functions.
 */
#include "forms/trip/MyCCViewController.h"

#include "forms/trip/ChuchaiCellOther.h"

namespace {

StateListViewController::Config myCCConfig() {
    auto config = chuchailists::config(
        QStringLiteral("4"), QStringLiteral("ChuchaiCellOther"), [] { return new ChuchaiCellOther; }, 122);
    return config;
}

} // namespace

MyCCViewController::MyCCViewController(QWidget* parent)
    : ChuchaiStateList(myCCConfig(), &chuchailists::showRecord, &chuchailists::openRecord, parent) {}
