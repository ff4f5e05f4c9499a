/*
 * Builds the returned ticket-booking list (key "3") from the shared ticket-booking setup. It uses
 * the card with the void button and a row height of 150.
 */
#include "forms/ticket/BohuiDPViewController.h"

#include "forms/ticket/DingpiaoCellBH.h"

namespace {

StateListViewController::Config bohuiDPViewControllerConfig() {
    auto config = dingpiaolists::config(
        QStringLiteral("3"), QStringLiteral("DingpiaoCellBH"), [] { return new DingpiaoCellBH; }, 150);
    // Apart from its key and card, this is the list's only change to the shared config.
    config.voidTargets = StateListViewController::VoidTargets::AfterSuccess;
    return config;
}

} // namespace

BohuiDPViewController::BohuiDPViewController(QWidget* parent)
    : DingpiaoStateList(bohuiDPViewControllerConfig(), &dingpiaolists::showRecord, &dingpiaolists::openRecord,
                        parent) {}
