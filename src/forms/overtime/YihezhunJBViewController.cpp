#include "forms/overtime/YihezhunJBViewController.h"

#include "forms/overtime/JiabanCellOther.h"

namespace {

StateListViewController::Config listConfig() {
    auto config = jiabanlists::config(
        QStringLiteral("2"), QStringLiteral("JiabanCellOther"), [] { return new JiabanCellOther; }, 92);
    return config;
}

} // namespace

YihezhunJBViewController::YihezhunJBViewController(QWidget* parent)
    : JiabanStateList(listConfig(), &jiabanlists::showRecord, &jiabanlists::openRecord, parent) {}
