/*
 * Supplies the announcement list for NoticeListViewController and picks its source from flag. With
 * flag 1 it fetches the general announcement list; with flag 2 it fetches the company list using
 * the shared user's job number, department and ou1. Each source fills its own list, and row
 * counts, entries and addresses read the list that flag selects. Replies are checked against a
 * token from the caller's sequence, and only the latest one reaches listArrived or listFailed.
 */
#include "info/GongaoViewController.h"

#include "core/User.h"

GongaoViewController::GongaoViewController(QWidget* parent) : NoticeListViewController(parent) {}

bool GongaoViewController::sendRequest(ui::HttpSequence& sequence) {
    // The token is taken before flag is checked, so even an unsupported flag makes earlier
    // requests stale.
    const quint64 token = sequence.next();
    if (flag == 2) {
        loadCompanyNotices(token, sequence);
        return true;
    }
    // For any flag other than 1 or 2, no request is sent and the caller gets false.
    if (flag != 1)
        return false;
    fetchGongaoList(
        notices::announcementDatabase, notices::announcementView, notices::documentServer(),
        [this, token, &sequence](const QList<Gongao>& list) {
            if (!sequence.isLatest(token))
                return;
            gongao_ = list;
            listArrived();
        },
        [this, token, &sequence](qint64 code, const QString& message) {
            if (sequence.isLatest(token))
                listFailed(code, message);
        },
        this);
    return true;
}

void GongaoViewController::loadCompanyNotices(quint64 token, ui::HttpSequence& sequence) {
    const User& user = User::shared();
    // Missing user fields are sent as empty strings.
    fetchGsGongaoList(
        user.jobnumber().value_or(QString()), notices::announcementView, user.dept().value_or(QString()),
        user.ou1().value_or(QString()),
        [this, token, &sequence](const QList<GsGongao>& list) {
            if (!sequence.isLatest(token))
                return;
            gsgongao_ = list;
            listArrived();
        },
        [this, token, &sequence](qint64 code, const QString& message) {
            if (sequence.isLatest(token))
                listFailed(code, message);
        },
        this);
}

int GongaoViewController::numberOfRows(ui::TableView&, int) {
    if (flag == 1)
        return int(gongao_.size());
    if (flag == 2)
        return int(gsgongao_.size());
    // Any other flag shows no rows.
    return 0;
}

NoticeListViewController::Entry GongaoViewController::entryAt(int row) const {
    // Any flag other than 1 reads the company list. value(row) gives a default entry past the end.
    if (flag == 1)
        return {gongao_.value(row).subject, gongao_.value(row).composedateforapp};
    return {gsgongao_.value(row).subject, gsgongao_.value(row).composedateforapp};
}

QString GongaoViewController::addressAt(int row) const {
    if (flag == 1)
        return gongao_.value(row).url.value_or(QString());
    return gsgongao_.value(row).url.value_or(QString());
}
