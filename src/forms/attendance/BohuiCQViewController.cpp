/*
 * Builds the returned attendance list from the shared attendance list setup, with key "3", the
 * returned-list card and a row height of 122.
 */
#include "forms/attendance/BohuiCQViewController.h"

#include "forms/attendance/ChuqingCellBH.h"

namespace {

StateListViewController::Config bohuiCQConfig() {
    auto config = chuqinglists::config(
        QStringLiteral("3"), QStringLiteral("ChuqingCellBH"), [] { return new ChuqingCellBH; }, 122);
    // The config from chuqinglists is copied and changed only here, so the other attendance lists
    // keep their own void targets.
    config.voidTargets = StateListViewController::VoidTargets::AfterSuccess;
    return config;
}

} // namespace

BohuiCQViewController::BohuiCQViewController(QWidget* parent)
    : ChuqingStateList(bohuiCQConfig(), &chuqinglists::showRecord, &chuqinglists::openRecord, parent) {}
