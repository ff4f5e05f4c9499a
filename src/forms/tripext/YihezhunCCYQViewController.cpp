/*
 * Configures the trip-extension list with key "2" using ChuchaiyanqiCellOther cards; nothing is
 * added beyond the shared config.
 */
#include "forms/tripext/YihezhunCCYQViewController.h"

#include "forms/tripext/ChuchaiyanqiCellOther.h"

namespace {

StateListViewController::Config yihezhunCCYQConfig() {
    auto config = chuchaiyanqilists::config(
        QStringLiteral("2"), QStringLiteral("ChuchaiyanqiCellOther"),
        [] { return new ChuchaiyanqiCellOther; }, 122);
    return config;
}

} // namespace

YihezhunCCYQViewController::YihezhunCCYQViewController(QWidget* parent)
    : ChuchaiyanqiStateList(yihezhunCCYQConfig(), &chuchaiyanqilists::showRecord,
                            &chuchaiyanqilists::openRecord, parent) {}
