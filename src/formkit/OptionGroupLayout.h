#pragma once

#include <QFont>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <optional>

class QWidget;

namespace ui {
class Button;
}

namespace formkit {

// Places the option buttons of the radio and check groups: left to right from (gap, 5), `gap` apart,
// wrapping into rows `gap` apart when a button would reach the wrap width. A button wider than the
// wrap width keeps its width and stands alone in its row.
class OptionGroupLayout {
public:
    static constexpr double gap = 8;
    static constexpr double buttonHeight = 30;

    struct Result {
        QList<QRectF> frames;
        double height = 0; // bottom of the last row; 0 without buttons
    };

    static Result place(const QList<double>& buttonWidths, double wrapWidth);

    // How a group draws its buttons: title font, the height titles are measured at, corners, and the
    // mark of a selected and an unselected option.
    struct ButtonLook {
        QFont font;
        double measureHeight = buttonHeight;
        double cornerRadius = 3;
        const char* selectedImage = "";
        const char* unselectedImage = "";
    };

    struct Buttons {
        QList<QPointer<ui::Button>> buttons;
        QList<double> widths; // as measured, before the frames round them
        double height = 0;
    };

    // One button per title in `group`, tagged with its index, marked as the item's "is_selected"
    // says, and placed by `place`.
    static Buttons makeButtons(QWidget* group, const QStringList& titles, const QJsonArray& items,
                               const ButtonLook& look, double wrapWidth);
    // Places made buttons again at another wrap width; answers the new height.
    static double wrapAgain(const Buttons& made, double wrapWidth);
    // Places the buttons of `group` again once its window's width changed the wrap width, which
    // `wrapWidth` holds; answers the new height, or nothing when the width is the same.
    static std::optional<double> followWindowWidth(const QWidget* group, const Buttons& made,
                                                   double& wrapWidth);
    // The wrap width of a group in `view`'s window: the screen's width less the rows' margins.
    static double wrapWidthFor(const QWidget* view);
};

} // namespace formkit
