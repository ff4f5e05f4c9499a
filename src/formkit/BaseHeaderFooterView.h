#pragma once

#include "formkit/Formable.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace formkit {

// The base of the kit's section header and footer views: a clear background view under a content
// view, both as large as the view. On its own it shows nothing.
class BaseHeaderFooterView : public QWidget, public virtual FormableHeaderFooter {
    Q_OBJECT
public:
    explicit BaseHeaderFooterView(QWidget* parent = nullptr);

    std::optional<QColor> backColor() const { return backColor_; }
    // Paints the background view at once; none leaves it without a colour.
    void setBackColor(std::optional<QColor> color);

    QWidget* backgroundView() const { return background_; }
    QWidget* contentView() const { return content_; }

    void refresh(ViewMaker&) override {}
    // Builds the subviews; the base only lets the content view follow the view's size.
    virtual void setup() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Places the subviews of the content view; called on every resize.
    virtual void layoutContent() {}

private:
    std::optional<QColor> backColor_;
    QWidget* background_;
    QWidget* content_;
};

} // namespace formkit
