/*
 * Configures the returned business-trip list (key "3") with the card that has a void button. Rows
 * are 150 high, and void handling is switched to AfterSuccess on top of the shared trip config.
 */
#include "forms/trip/BohuiCCViewController.h"

#include "forms/trip/ChuchaiCellBH.h"

namespace {

StateListViewController::Config bohuiCCConfig() {
    auto config = chuchailists::config(
        QStringLiteral("3"), QStringLiteral("ChuchaiCellBH"), [] { return new ChuchaiCellBH; }, 150);
    config.voidTargets = StateListViewController::VoidTargets::AfterSuccess;
    return config;
}

} // namespace

BohuiCCViewController::BohuiCCViewController(QWidget* parent)
    : ChuchaiStateList(bohuiCCConfig(), &chuchailists::showRecord, &chuchailists::openRecord, parent) {}
