/*
 * Builds the business-trip list for state key "2" with ChuchaiCellOther cards 122 high; records
 * are shown and opened through the shared chuchailists functions.
 */
#include "forms/trip/YihezhunCCViewController.h"

#include "forms/trip/ChuchaiCellOther.h"

namespace {

StateListViewController::Config yihezhunCCConfig() {
    auto config = chuchailists::config(
        QStringLiteral("2"), QStringLiteral("ChuchaiCellOther"), [] { return new ChuchaiCellOther; }, 122);
    return config;
}

} // namespace

YihezhunCCViewController::YihezhunCCViewController(QWidget* parent)
    : ChuchaiStateList(yihezhunCCConfig(), &chuchailists::showRecord, &chuchailists::openRecord, parent) {}
