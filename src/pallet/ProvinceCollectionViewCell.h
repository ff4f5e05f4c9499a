#pragma once

#include "ui/CollectionViewCell.h"

#include <QPointer>

namespace ui {
class Label;
}

// One key of the plate key pad: its text in a rounded, light-grey framed label.
class ProvinceCollectionViewCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    inline static const QString reuseIdentifier = QStringLiteral("ProvinceCollectionViewCell");

    explicit ProvinceCollectionViewCell(QWidget* parent = nullptr);

    QPointer<ui::Label> label;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
