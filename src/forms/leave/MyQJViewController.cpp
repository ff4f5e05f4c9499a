#include "forms/leave/MyQJViewController.h"

#include "forms/leave/MyQJCell.h"

namespace {

StateListViewController::Config listConfig() {
    auto config = qingjialists::config(
        QStringLiteral("4"), QStringLiteral("MyQJCell"), [] { return new MyQJCell; }, 92);
    return config;
}

} // namespace

MyQJViewController::MyQJViewController(QWidget* parent)
    : QingjiaStateList(listConfig(), &qingjialists::showRecord, &qingjialists::openRecord, parent) {}
