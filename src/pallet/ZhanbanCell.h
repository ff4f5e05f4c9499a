#pragma once

#include "pallet/ZhanbanModel.h"
#include "ui/TableViewCell.h"

#include <QPointer>

#include <optional>

namespace ui {
class Label;
}

// One pallet record in the list: number, used quantity, entry date, qualified and damaged
// quantities, plate and customer, on four lines.
class ZhanbanCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ZhanbanCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QPointer<ui::Label> formnoLabel;
    QPointer<ui::Label> formnoValueLabel;
    QPointer<ui::Label> usageTitleLabel;
    QPointer<ui::Label> statesLabel;
    QPointer<ui::Label> entryDateLabel;
    QPointer<ui::Label> entryDateValueLabel;
    QPointer<ui::Label> customerNameLabel;
    QPointer<ui::Label> customerNameValueLabel;
    QPointer<ui::Label> plateNumberLabel;
    QPointer<ui::Label> plateNumberValueLabel;
    QPointer<ui::Label> usageLabel;
    QPointer<ui::Label> usageValueLabel;
    QPointer<ui::Label> damagedLabel;
    QPointer<ui::Label> damagedValueLabel;
    QPointer<ui::Label> placeholder1Label;
    QPointer<ui::Label> placeholder2Label;
    QPointer<QWidget> bottomLine;

    const std::optional<ZhanbanData>& model() const { return Model; }
    // Fills the labels; a record without a number shows the titles with empty values.
    void setModel(const ZhanbanData& record);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* makeLabel(double size, bool grey, Qt::Alignment alignment);
    void setupSubviews();

    std::optional<ZhanbanData> Model;
};
