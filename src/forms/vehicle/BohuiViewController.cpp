/*
 * Configures the vehicle dispatch list with key "3" and BohuiViewCell cards. It is the one whose
 * cards carry a void button, and it sets voidTargets to AfterEveryReply.
 */
#include "forms/vehicle/BohuiViewController.h"

#include "forms/vehicle/BohuiViewCell.h"

namespace {

StateListViewController::Config bohuiViewControllerConfig() {
    auto config = paichelists::config(
        QStringLiteral("3"), QStringLiteral("BohuiViewCell"), [] { return new BohuiViewCell; }, 122);
    config.voidTargets = StateListViewController::VoidTargets::AfterEveryReply;
    return config;
}

} // namespace

BohuiViewController::BohuiViewController(QWidget* parent)
    : PaicheStateList(bohuiViewControllerConfig(), &paichelists::showRecord, &paichelists::openRecord,
                      parent) {}
