/*
 * Builds the attendance list for key "4" from the shared attendance-list config, using
 * ChuqingCellOther rows 92 high and the shared show and open handlers.
 */
#include "forms/attendance/MyCQViewController.h"

#include "forms/attendance/ChuqingCellOther.h"

namespace {

StateListViewController::Config myCQConfig() {
    auto config = chuqinglists::config(
        QStringLiteral("4"), QStringLiteral("ChuqingCellOther"), [] { return new ChuqingCellOther; }, 92);
    return config;
}

} // namespace

MyCQViewController::MyCQViewController(QWidget* parent)
    : ChuqingStateList(myCQConfig(), &chuqinglists::showRecord, &chuqinglists::openRecord, parent) {}
