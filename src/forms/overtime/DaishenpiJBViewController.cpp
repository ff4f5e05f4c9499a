/*
 * Builds the config of the overtime list "签核中" (state key "1"), with `JiabanCell` cards 120 high
 * and refreshing on every appearance, then hands it to `JiabanStateList`.
 */
#include "forms/overtime/DaishenpiJBViewController.h"

#include "forms/overtime/JiabanCell.h"

namespace {

StateListViewController::Config daishenpiJBConfig() {
    auto config = jiabanlists::config(
        QStringLiteral("1"), QStringLiteral("JiabanCell"), [] { return new JiabanCell; }, 120);
    config.refreshOn = StateListViewController::RefreshOn::EveryAppearance;
    return config;
}

} // namespace

DaishenpiJBViewController::DaishenpiJBViewController(QWidget* parent)
    : JiabanStateList(daishenpiJBConfig(), &jiabanlists::showRecord, &jiabanlists::openRecord, parent) {}
