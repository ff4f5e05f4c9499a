/*
 * Turns measured button widths into frames in wrapping rows, then creates and positions the
 * buttons. `makeButtons` keeps the measured widths so `wrapAgain` and `followWindowWidth` can
 * re-run `place` without measuring again; the caller holds the wrap width and passes it back so a
 * change can be detected.
 */
#include "formkit/OptionGroupLayout.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Style.h"
#include "ui/TextMeasure.h"

#include <QJsonObject>

namespace formkit {

OptionGroupLayout::Result OptionGroupLayout::place(const QList<double>& buttonWidths, double wrapWidth) {
    Result result;
    double rowTop = 5;
    double previousTop = 0;
    double previousHeight = 0;
    double rightEdge = 0;
    for (double width : buttonWidths) {
        double x = 0;
        // `candidate` is the right edge this button would have in the current row; reaching the
        // wrap width, even exactly, starts a new row `gap` below the last. E.g. widths 50 and 60
        // at wrap width 100: the first fits at (8, 5) with edge 58, the second's 126 wraps it to
        // (8, 43), and the height becomes 73.
        const double candidate = rightEdge + gap + width;
        if (candidate >= wrapWidth) {
            x = gap;
            rowTop = previousTop + previousHeight + gap;
            rightEdge = gap + width;
        } else {
            x = rightEdge + gap;
            rightEdge = candidate;
        }
        result.frames.append(QRectF(x, rowTop, width, buttonHeight));
        previousTop = rowTop;
        previousHeight = buttonHeight;
        result.height = rowTop + buttonHeight;
    }
    return result;
}

double OptionGroupLayout::wrapWidthFor(const QWidget* view) {
    return ui::Style::screenWidth(view) - 112;
}

OptionGroupLayout::Buttons OptionGroupLayout::makeButtons(QWidget* group, const QStringList& titles,
                                                          const QJsonArray& items, const ButtonLook& look,
                                                          double wrapWidth) {
    QList<double> widths;
    for (const QString& title : titles)
        widths.append(ui::TextMeasure::width(title, look.font, look.measureHeight) + 25);
    const Result placed = place(widths, wrapWidth);
    Buttons made;
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new ui::Button(group);
        // `items` is read by the same index as `titles`, so it needs at least as many entries; its
        // "is_selected" picks both the button's state and its image.
        const bool selected = items.at(i).toObject().value(QStringLiteral("is_selected")).toBool();
        button->setSelected(selected);
        button->setImage(ui::ImageView::imageNamed(selected ? look.selectedImage : look.unselectedImage));
        button->setTitle(titles.at(i));
        button->setTitleColor(ui::Style::hex("#000000", 1));
        button->setTitleColor(ui::Style::hex("#000000", 1), ui::Button::State::Selected);
        button->setTag(i);
        button->setCornerRadius(look.cornerRadius);
        button->setFont(look.font);
        button->setGeometry(placed.frames.at(i).toRect());
        button->show();
        made.buttons.append(button);
    }
    made.widths = widths;
    made.height = placed.height;
    return made;
}

double OptionGroupLayout::wrapAgain(const Buttons& made, double wrapWidth) {
    const Result placed = place(made.widths, wrapWidth);
    // Stops at the shorter of the two lists and skips buttons already destroyed, whose guarded
    // pointers read null.
    for (int i = 0; i < made.buttons.size() && i < placed.frames.size(); ++i)
        if (made.buttons.at(i))
            made.buttons.at(i)->setGeometry(placed.frames.at(i).toRect());
    return placed.height;
}

std::optional<double> OptionGroupLayout::followWindowWidth(const QWidget* group, const Buttons& made,
                                                           double& wrapWidth) {
    const double width = wrapWidthFor(group);
    // No buttons or an unchanged width places nothing; otherwise the caller's `wrapWidth` is
    // updated before the buttons are placed again.
    if (made.buttons.isEmpty() || width == wrapWidth)
        return std::nullopt;
    wrapWidth = width;
    return wrapAgain(made, wrapWidth);
}

} // namespace formkit
