/*
 * Sets up the archived dispatch list under key "2". A config names its cell identifier and a
 * factory that makes a YihezhunViewCell, and it is passed to PaicheStateList with paichelists'
 * show and open actions.
 */
#include "forms/vehicle/YihezhunViewController.h"

#include "forms/vehicle/YihezhunViewCell.h"

namespace {

StateListViewController::Config yihezhunViewControllerConfig() {
    auto config = paichelists::config(
        QStringLiteral("2"), QStringLiteral("YihezhunViewCell"), [] { return new YihezhunViewCell; }, 92);
    return config;
}

} // namespace

YihezhunViewController::YihezhunViewController(QWidget* parent)
    : PaicheStateList(yihezhunViewControllerConfig(), &paichelists::showRecord, &paichelists::openRecord,
                      parent) {}
