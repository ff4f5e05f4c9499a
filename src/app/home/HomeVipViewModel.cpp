/*
 * Loads the three home lists and the category tiles, and tells its owner through updataBlock
 * whenever one of them changes. Each fetch takes a new sequence number for its list. A result or
 * failure from an older request for the same list is dropped, so only the newest request's
 * response updates the list.
 */
#include "app/home/HomeVipViewModel.h"

#include "core/User.h"

void HomeVipViewModel::loadData() {
    const auto changed = [this] {
        if (updataBlock)
            updataBlock();
    };
    // The initial loads pass no failure callback, so a failed load leaves its list as it was and
    // sends no update.
    fetch(List::Gongao, changed, {});
    fetch(List::GsGongao, changed, {});
    fetch(List::Question, changed, {});
    // When readCategories gives none, categorys keeps its value and no update is sent.
    if (auto tiles = readCategories()) {
        categorys = std::move(tiles);
        changed();
    }
}

void HomeVipViewModel::reloadList(List list, std::function<void()> done) {
    // done is used for both success and failure. It is skipped only when a newer request for the
    // same list has started.
    fetch(list, done, done);
}

void HomeVipViewModel::fetch(List list, std::function<void()> changed, std::function<void()> failed) {
    const int index = int(list);
    // Example: two refreshes take requests 1 and 2. If request 1 answers last, isLatest is false
    // for it, so its items and its callbacks are discarded.
    const int request = ++sequence_[index];
    const auto isLatest = [this, index, request] { return sequence_[index] == request; };
    const ApiFailure failure = [isLatest, failed](qint64, const QString&) {
        if (isLatest() && failed)
            failed();
    };
    const auto apply = [isLatest, changed](auto& target, const auto& items) {
        if (!isLatest())
            return;
        target = items;
        if (changed)
            changed();
    };
    const User& user = User::shared();
    switch (list) {
    case List::Gongao:
        fetchGongaoList(
            notices::announcementDatabase, notices::announcementView, notices::documentServer(),
            [this, apply](const QList<Gongao>& items) { apply(gongaos, items); }, failure, this);
        break;
    case List::GsGongao:
        fetchGsGongaoList(
            user.jobnumber().value_or(QString()), notices::announcementView, user.dept().value_or(QString()),
            user.ou1().value_or(QString()),
            [this, apply](const QList<GsGongao>& items) { apply(gsgongaos, items); }, failure, this);
        break;
    case List::Question:
        fetchQuestionList(
            notices::questionnaireDatabase, notices::questionnaireView, notices::questionnaireServer(),
            [this, apply](const QList<Question>& items) { apply(questions, items); }, failure, this);
        break;
    }
}
