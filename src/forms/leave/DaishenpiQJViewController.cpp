/*
 * Builds the in-signing leave list on the shared leave-list config, with key "1", the
 * DaishenpiQJCell card and 120-point rows.
 */
#include "forms/leave/DaishenpiQJViewController.h"

#include "forms/leave/DaishenpiQJCell.h"

namespace {

StateListViewController::Config daishenpiQJConfig() {
    auto config = qingjialists::config(
        QStringLiteral("1"), QStringLiteral("DaishenpiQJCell"), [] { return new DaishenpiQJCell; }, 120);
    // Overrides the shared config's refresh policy so this list reloads each time it appears.
    config.refreshOn = StateListViewController::RefreshOn::EveryAppearance;
    return config;
}

} // namespace

DaishenpiQJViewController::DaishenpiQJViewController(QWidget* parent)
    : QingjiaStateList(daishenpiQJConfig(), &qingjialists::showRecord, &qingjialists::openRecord, parent) {}
