/*
 * Builds the user's own leave list on the shared leave-list config, with key "4", the MyQJCell
 * card and 92-point rows.
 */
#include "forms/leave/MyQJViewController.h"

#include "forms/leave/MyQJCell.h"

namespace {

StateListViewController::Config myQJConfig() {
    auto config = qingjialists::config(
        QStringLiteral("4"), QStringLiteral("MyQJCell"), [] { return new MyQJCell; }, 92);
    // Keeps the shared config's refresh policy unchanged.
    return config;
}

} // namespace

MyQJViewController::MyQJViewController(QWidget* parent)
    : QingjiaStateList(myQJConfig(), &qingjialists::showRecord, &qingjialists::openRecord, parent) {}
