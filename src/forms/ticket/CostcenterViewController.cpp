/*
 * Fills the picker with the signed-in user's cost centres and hands a tapped one to the delegate.
 * PickerListViewController drives the flow: requestList starts a fetch tagged with a load number,
 * and the reply fills data and calls listLoaded. rowCount, showRow and pickRow then read that same
 * data.
 */
#include "forms/ticket/CostcenterViewController.h"

#include "core/User.h"
#include "forms/ticket/CostcenterCell.h"

#include <QPointer>

CostcenterViewController::CostcenterViewController(QWidget* parent)
    : PickerListViewController(
          QStringLiteral("CostcenterCell"), [] { return new CostcenterCell; }, parent) {}

void CostcenterViewController::requestList(int load) {
    const User& user = User::shared();
    QPointer<CostcenterViewController> guard(this);
    fetchCostcenterList(
        user.dept().value_or(QString()), user.ou1().value_or(QString()), user.jobnumber().value_or(QString()),
        [guard, load](const QList<costcenterData>& records) {
            // A reply is dropped if the picker is gone or a newer load has started, so an older
            // response cannot overwrite a newer list.
            if (!guard || !guard->isLatest(load))
                return;
            guard->data = records;
            guard->listLoaded();
        },
        [guard, load](qint64 code, const QString& message) {
            // A failure passes its load number on, leaving stale failures to listFailed.
            if (guard)
                guard->listFailed(load, code, message);
        },
        this);
}

int CostcenterViewController::rowCount() const {
    // data stays nullopt until the first reply, so the list starts with no rows.
    return data ? int(data->size()) : 0;
}

void CostcenterViewController::clearRows() {
    if (data)
        data->clear();
}

void CostcenterViewController::showRow(ui::TableViewCell* cell, int row) {
    static_cast<CostcenterCell*>(cell)->setModel(data->at(row));
}

void CostcenterViewController::pickRow(int row) {
    if (costcengterDelegate)
        costcengterDelegate->didPickCostcenter(data->at(row).costcenter.value_or(QString()), pageflag);
}
