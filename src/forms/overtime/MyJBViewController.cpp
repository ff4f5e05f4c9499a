/*
 * Builds the "我的加班" list screen: shared overtime config with key "4", card without next-signer
 * line, rows 92 high.
 */
#include "forms/overtime/MyJBViewController.h"

#include "forms/overtime/JiabanCellOther.h"

namespace {

StateListViewController::Config myJBConfig() {
    auto config = jiabanlists::config(
        QStringLiteral("4"), QStringLiteral("JiabanCellOther"), [] { return new JiabanCellOther; }, 92);
    return config;
}

} // namespace

MyJBViewController::MyJBViewController(QWidget* parent)
    : JiabanStateList(myJBConfig(), &jiabanlists::showRecord, &jiabanlists::openRecord, parent) {}
