/*
 * Builds the attendance list for key "1" from the shared attendance-list config, with ChuqingCell
 * rows 120 high, and reloads its records every time it appears.
 */
#include "forms/attendance/DaishenpiCQViewController.h"

#include "forms/attendance/ChuqingCell.h"

namespace {

StateListViewController::Config daishenpiCQConfig() {
    auto config = chuqinglists::config(
        QStringLiteral("1"), QStringLiteral("ChuqingCell"), [] { return new ChuqingCell; }, 120);
    // The lists for keys "2" and "4" keep the config's default refresh.
    config.refreshOn = StateListViewController::RefreshOn::EveryAppearance;
    return config;
}

} // namespace

DaishenpiCQViewController::DaishenpiCQViewController(QWidget* parent)
    : ChuqingStateList(daishenpiCQConfig(), &chuqinglists::showRecord, &chuqinglists::openRecord, parent) {}
