#pragma once

#include "formkit/LabelHeaderView.h"

namespace formkit {

// Like `LabelHeaderView`, with centred text that starts 50 points from the left edge when there is
// an image, else 20, and always ends 20 points from the right edge.
class LabelFooterView : public LabelHeaderView {
    Q_OBJECT
public:
    explicit LabelFooterView(QWidget* parent = nullptr);

protected:
    void layoutContent() override;
};

} // namespace formkit
