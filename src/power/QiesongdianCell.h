#pragma once

#include "power/QiesongdianModel.h"
#include "ui/TableViewCell.h"

#include <QPointer>

#include <optional>

namespace ui {
class Label;
}

// The card of one work order in the cut and restore lists: the system and the order number on the
// first line, then the distribution room, the devices ("设备盘号:" device/panel, …) and the
// handling notes.
class QiesongdianCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit QiesongdianCell(const QString& reuseIdentifier = QStringLiteral("QiesongdianCell"),
                             QWidget* parent = nullptr);

    QPointer<ui::Label> h11;
    QPointer<ui::Label> h12;
    QPointer<ui::Label> h21;
    QPointer<ui::Label> h31;
    QPointer<ui::Label> h41;
    QPointer<QWidget> view1;

    const std::optional<QiesongdianData>& model() const { return model_; }
    // Fills the labels; nothing changes without a record, all are blank without `frmno`.
    void setModel(const std::optional<QiesongdianData>& record);

    // The device line: "设备盘号:" and sbno/pno of every shown device, joined by ",".
    static QString deviceLine(const QiesongdianData& record);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupViews();
    void layoutViews();

    std::optional<QiesongdianData> model_;
};
