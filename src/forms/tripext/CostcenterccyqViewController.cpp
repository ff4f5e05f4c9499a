/*
 * Lists the earlier trips the server offers for an extension. requestList asks the server, drops
 * replies that are not for the latest load and stores the decoded trips. pickRow hands the tapped
 * trip to the delegate as plain strings.
 */
#include "forms/tripext/CostcenterccyqViewController.h"

#include "forms/tripext/CostcenterccyqCell.h"

#include <QPointer>

CostcenterccyqViewController::CostcenterccyqViewController(QWidget* parent)
    : PickerListViewController(
          QStringLiteral("CostcenterccyqCell"), [] { return new CostcenterccyqCell; }, parent) {}

void CostcenterccyqViewController::requestList(int load) {
    QPointer<CostcenterccyqViewController> guard(this);
    // Both the request and the decoding report failures here, tagged with the load they belong to.
    auto failed = [guard, load](qint64 code, const QString& message) {
        if (guard)
            guard->listFailed(load, code, message);
    };
    sendApiRequest(
        kEarlierTripsPath, {},
        [guard, load, failed](const AppResponse& reply) {
            // A reply for an older load is ignored, so a slow earlier request cannot overwrite a
            // newer list.
            if (!guard || !guard->isLatest(load))
                return;
            decodeCostcenterccyqListReply(
                reply,
                [guard](const QList<costcenterccyqData>& trips) {
                    guard->data = trips;
                    guard->listLoaded();
                },
                failed);
        },
        failed, this);
}

int CostcenterccyqViewController::rowCount() const {
    // Zero rows until a list has been loaded.
    return data ? int(data->size()) : 0;
}

void CostcenterccyqViewController::clearRows() {
    if (data)
        data->clear();
}

void CostcenterccyqViewController::showRow(ui::TableViewCell* cell, int row) {
    static_cast<CostcenterccyqCell*>(cell)->setModel(data->at(row));
}

void CostcenterccyqViewController::pickRow(int row) {
    if (!costcengterDelegate2)
        return;
    const costcenterccyqData& trip = data->at(row);
    // Absent fields become empty strings and the dates are joined as "start-end", so a trip with
    // neither date gives "-".
    costcengterDelegate2->didPickCostcenterccyq(
        trip.ccyqfrmno.value_or(QString()), trip.ccyqtotaldays.value_or(QString()),
        trip.ccyqplace.value_or(QString()),
        trip.ccyqdate_3.value_or(QString()) + QLatin1Char('-') + trip.ccyqzdate.value_or(QString()));
}
