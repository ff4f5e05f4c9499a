/*
 * Builds the config of the leave list "已归档" (state key "2"), with `YihezhunQJCell` cards 92 high,
 * and hands it to `QingjiaStateList` with the shared show and open functions.
 */
#include "forms/leave/YihezhunQJViewController.h"

#include "forms/leave/YihezhunQJCell.h"

namespace {

StateListViewController::Config yihezhunQJConfig() {
    auto config = qingjialists::config(
        QStringLiteral("2"), QStringLiteral("YihezhunQJCell"), [] { return new YihezhunQJCell; }, 92);
    return config;
}

} // namespace

YihezhunQJViewController::YihezhunQJViewController(QWidget* parent)
    : QingjiaStateList(yihezhunQJConfig(), &qingjialists::showRecord, &qingjialists::openRecord, parent) {}
