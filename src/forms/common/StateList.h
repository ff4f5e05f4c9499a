/*
 * Fills the generic state list with typed records: the base class sends the request and calls back
 * into the overrides to take, preload, clear and count records, to fill cells, to give a row's
 * `frmno` and to build a row's detail screen.
 */
#pragma once

#include "core/JsonModel.h"
#include "forms/common/StateListViewController.h"

#include <QList>

#include <optional>

// A state list of one workflow's records (`Record` has an optional text `frmno`). `data` is absent
// until the first load and replaced whole by every successful one.
template <JsonRecord Record> class StateList : public StateListViewController {
public:
    using ShowRecord = std::function<void(WorkflowListCell*, const Record&)>;
    using OpenRecord = std::function<ui::ViewController*(const std::optional<Record>&)>;

    StateList(Config config, ShowRecord showRecord, OpenRecord openRecord, QWidget* parent = nullptr)
        : StateListViewController(std::move(config), parent), showRecord_(std::move(showRecord)),
          openRecord_(std::move(openRecord)) {}

    std::optional<QList<Record>> data;

protected:
    int recordCount() const override { return data ? int(data->size()) : 0; }
    bool hasRecords() const override { return data.has_value(); }
    // A reply without "checkitems", or whose items do not convert, returns false and leaves `data`
    // as it was; the base class then reports a data error.
    bool takeRecords(const AppResponse& reply) override {
        const QJsonValue items = reply.json.value(QLatin1String("checkitems"));
        if (items.isNull() || items.isUndefined())
            return false;
        auto records = convertJSONToModelArray<Record>(items);
        if (!records)
            return false;
        data = std::move(*records);
        return true;
    }
    // Turns the list into an empty one, so `hasRecords` stays true.
    void emptyRecords() override { data = QList<Record>(); }
    bool takePreloaded(const QJsonValue& records) override {
        auto converted = convertJSONToModelArray<Record>(records);
        if (!converted)
            return false;
        data = std::move(*converted);
        return true;
    }
    void configureCell(WorkflowListCell* cell, int row) override {
        if (data && row < data->size())
            showRecord_(cell, data->at(row));
    }
    // Out-of-range rows and records without `frmno` give empty text.
    QString frmnoAt(int row) const override {
        if (!data || row < 0 || row >= data->size())
            return {};
        return data->at(row).frmno.value_or(QString());
    }
    // An out-of-range row passes no record; `openRecord_` decides what that opens, and a null
    // screen pushes nothing.
    ui::ViewController* detailScreen(int row) override {
        std::optional<Record> record;
        if (data && row >= 0 && row < data->size())
            record = data->at(row);
        return openRecord_(record);
    }

private:
    ShowRecord showRecord_;
    OpenRecord openRecord_;
};
