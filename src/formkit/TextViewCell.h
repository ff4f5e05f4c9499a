#pragma once

#include "formkit/BaseCell.h"
#include "formkit/TextViewRowMaker.h"
#include "ui/Label.h"
#include "ui/TextView.h"

#include <QPointer>

namespace formkit {

// A blue title centred on the left, a text view filling the rest (5 points inside top and bottom,
// 16 from the title and the right edge) and a grey subtitle in the text view's bottom right corner.
class TextViewCell : public BaseCell, public virtual TextViewFormableRow {
    Q_OBJECT
public:
    explicit TextViewCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::TextView* rowTextView() override { return textView; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::TextView> textView;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;

protected:
    // Space kept free at the right edge (for a button in the scan cell).
    virtual int rightReserve() const { return 0; }
};

} // namespace formkit
