/*
 * Builds the archived overtime list screen: shared config with key "2", card without next-signer
 * line, rows 92 high, rows opening read-only.
 */
#include "forms/overtime/YihezhunJBViewController.h"

#include "forms/overtime/JiabanCellOther.h"

namespace {

StateListViewController::Config yihezhunJBConfig() {
    auto config = jiabanlists::config(
        QStringLiteral("2"), QStringLiteral("JiabanCellOther"), [] { return new JiabanCellOther; }, 92);
    return config;
}

} // namespace

YihezhunJBViewController::YihezhunJBViewController(QWidget* parent)
    : JiabanStateList(yihezhunJBConfig(), &jiabanlists::showRecord, &jiabanlists::openRecord, parent) {}
