/*
 * Builds the trip-extension list for state key "3" with ChuchaiyanqiCellBH cards 150 high, on top
 * of the shared chuchaiyanqilists config.
 */
#include "forms/tripext/BohuiCCYQViewController.h"

#include "forms/tripext/ChuchaiyanqiCellBH.h"

namespace {

StateListViewController::Config bohuiCCYQConfig() {
    auto config = chuchaiyanqilists::config(
        QStringLiteral("3"), QStringLiteral("ChuchaiyanqiCellBH"), [] { return new ChuchaiyanqiCellBH; },
        150);
    // Sets voidTargets to AfterSuccess on top of the shared config; its effect lies in
    // StateListViewController.
    config.voidTargets = StateListViewController::VoidTargets::AfterSuccess;
    return config;
}

} // namespace

BohuiCCYQViewController::BohuiCCYQViewController(QWidget* parent)
    : ChuchaiyanqiStateList(bohuiCCYQConfig(), &chuchaiyanqilists::showRecord, &chuchaiyanqilists::openRecord,
                            parent) {}
