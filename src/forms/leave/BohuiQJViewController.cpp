/*
 * Configures the leave list of returned forms: key "3", BohuiQJCell cards 122 points high, and
 * void targets learned after every reply, not only after successful ones.
 */
#include "forms/leave/BohuiQJViewController.h"

#include "forms/leave/BohuiQJCell.h"

namespace {

StateListViewController::Config bohuiQJConfig() {
    auto config = qingjialists::config(
        QStringLiteral("3"), QStringLiteral("BohuiQJCell"), [] { return new BohuiQJCell; }, 122);
    config.voidTargets = StateListViewController::VoidTargets::AfterEveryReply;
    return config;
}

} // namespace

BohuiQJViewController::BohuiQJViewController(QWidget* parent)
    : QingjiaStateList(bohuiQJConfig(), &qingjialists::showRecord, &qingjialists::openRecord, parent) {}
