/*
 * Builds the config of the overtime list "已退回" (state key "3"), with `JiabanCellBH` cards 122 high
 * and void targets set to `AfterSuccess`, then hands it to `JiabanStateList`.
 */
#include "forms/overtime/BohuiJBViewController.h"

#include "forms/overtime/JiabanCellBH.h"

namespace {

StateListViewController::Config bohuiJBConfig() {
    auto config = jiabanlists::config(
        QStringLiteral("3"), QStringLiteral("JiabanCellBH"), [] { return new JiabanCellBH; }, 122);
    config.voidTargets = StateListViewController::VoidTargets::AfterSuccess;
    return config;
}

} // namespace

BohuiJBViewController::BohuiJBViewController(QWidget* parent)
    : JiabanStateList(bohuiJBConfig(), &jiabanlists::showRecord, &jiabanlists::openRecord, parent) {}
