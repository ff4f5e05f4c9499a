/*
 * Builds the attendance list for key "2" from the shared attendance-list config, using
 * ChuqingCellOther rows 92 high and the shared show and open handlers.
 */
#include "forms/attendance/YihezhunCQViewController.h"

#include "forms/attendance/ChuqingCellOther.h"

namespace {

StateListViewController::Config yihezhunCQConfig() {
    auto config = chuqinglists::config(
        QStringLiteral("2"), QStringLiteral("ChuqingCellOther"), [] { return new ChuqingCellOther; }, 92);
    return config;
}

} // namespace

YihezhunCQViewController::YihezhunCQViewController(QWidget* parent)
    : ChuqingStateList(yihezhunCQConfig(), &chuqinglists::showRecord, &chuqinglists::openRecord, parent) {}
