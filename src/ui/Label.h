#pragma once

#include "ui/StyledText.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace ui {

// A read-only text, always shown as plain text ("<b>x</b>" shows those characters). Styled text
// (runs with their own font, colour and baseline offset) is painted by the label itself. Like the
// phone's labels it centres its text vertically, shows one line by default, cuts overflowing text
// at the tail with "…", and lets touches through to the view below it.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setStyledText(const StyledText& text);
    // The styled text, or nothing when the label shows plain text.
    const std::optional<StyledText>& styledText() const { return styled_; }

    void setTextColor(const QColor& color);
    void unsetTextColor();
    // Nothing until a colour is set (the text then paints black).
    std::optional<QColor> textColor() const { return textColor_; }
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return background_; }

    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    // 0 means as many lines as the text needs.
    void setNumberOfLines(int lines);
    int numberOfLines() const { return lines_; }
    // When set, the label's width follows its text on every change.
    void setWidthFollowsText(bool follows);
    // A one-line plain text too wide for the label is shown in a smaller font, down to this share of
    // the label's font, before it is cut. 1 (the default) never shrinks it.
    void setMinimumScaleFactor(double factor);
    // The font the text is shown in at the label's width.
    QFont shownFont() const;
    void setUserInteractionEnabled(bool enabled);
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // The size the text needs within `maxWidth` (its one-line width when unbounded).
    QSizeF sizeThatFits(double maxWidth) const;
    void sizeToFit();
    // The text as shown at the current width, "…" included when it was cut.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return lines_ != 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textChanged();
    StyledText content() const;

    QString text_;
    std::optional<StyledText> styled_;
    std::optional<QColor> textColor_;
    QColor background_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int lines_ = 1;
    bool widthFollowsText_ = false;
    double minimumScaleFactor_ = 1;
    int tag_ = 0;
};

} // namespace ui
