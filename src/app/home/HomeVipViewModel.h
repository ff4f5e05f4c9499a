#pragma once

#include "app/home/Categorycy.h"
#include "info/NoticeModel.h"

#include <QObject>

#include <functional>
#include <optional>

// The home screen's data: the first entries of the three notice lists and the category tiles.
// Each list keeps the last successful reply; only the reply to a list's latest request is applied.
class HomeVipViewModel : public QObject {
    Q_OBJECT
public:
    enum class List { Gongao, GsGongao, Question };

    explicit HomeVipViewModel(QObject* parent = nullptr) : QObject(parent) {}

    std::optional<QList<Gongao>> gongaos;
    std::optional<QList<GsGongao>> gsgongaos;
    std::optional<QList<Question>> questions;
    std::optional<QList<Categorycy>> categorys;

    // Runs after every list change of the opening load.
    std::function<void()> updataBlock;

    // Sends the three list requests, then reads the tiles (which runs `updataBlock` at once).
    // A failed request changes nothing.
    void loadData();
    // Fetches one list again; `done` runs once its reply is in, whether it succeeded or not.
    void reloadList(List list, std::function<void()> done);
    void reloadGsGongao(std::function<void()> done) { reloadList(List::GsGongao, std::move(done)); }

private:
    // `changed` runs after the list was replaced, `failed` after a failure; a reply to an older
    // request of the same list runs neither.
    void fetch(List list, std::function<void()> changed, std::function<void()> failed);

    int sequence_[3] = {0, 0, 0};
};
