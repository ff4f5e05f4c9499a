/*
 * Declares the picker's list cell: a left-aligned text label with a bottom hairline, plus the
 * entry it shows.
 */
#pragma once

#include "ui/TableViewCell.h"

#include <QPointer>

#include <optional>

namespace ui {
class Label;
}

// One candidate of the reviewer and guardian picker.
class FuheCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit FuheCell(const QString& reuseIdentifier = QStringLiteral("FuheCell"), QWidget* parent = nullptr);

    QPointer<ui::Label> type;
    QPointer<QWidget> view1;
    // cellForRow sets this to the same entry as the label text.
    std::optional<QString> typedata;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupViews();
};
