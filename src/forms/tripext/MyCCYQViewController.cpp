/*
 * Configures the trip-extension list with key "4" using ChuchaiyanqiCellOther cards; nothing is
 * added beyond the shared config.
 */
#include "forms/tripext/MyCCYQViewController.h"

#include "forms/tripext/ChuchaiyanqiCellOther.h"

namespace {

StateListViewController::Config myCCYQConfig() {
    auto config = chuchaiyanqilists::config(
        QStringLiteral("4"), QStringLiteral("ChuchaiyanqiCellOther"),
        [] { return new ChuchaiyanqiCellOther; }, 122);
    return config;
}

} // namespace

MyCCYQViewController::MyCCYQViewController(QWidget* parent)
    : ChuchaiyanqiStateList(myCCYQConfig(), &chuchaiyanqilists::showRecord, &chuchaiyanqilists::openRecord,
                            parent) {}
