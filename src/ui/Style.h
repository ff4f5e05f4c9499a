#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

class QWidget;

namespace ui {

// Colours, fonts and layout constants shared by every screen. The screen a view is laid out for is
// the window that holds it (see screenSize), so the layout values follow a window a person resizes.
// The look of a text box (field or view), turned into its style sheet.
struct TextBoxLook {
    std::optional<QColor> textColor;
    QColor background = Qt::transparent;
    QColor borderColor;
    double borderWidth = 0;
    double radius = 0;

    QString styleSheet(const QString& widgetClass) const;
};

class Style {
public:
    // Colours
    static QColor rgb(int red, int green, int blue, double alpha = 1.0);
    static QColor white(double level, double alpha = 1.0);
    // "#RRGGBB" or "RRGGBB" (also with "0x"); an unreadable text gives clear.
    static QColor hex(const QString& text, double opacity = 1.0);
    // A colour the resources name; a name that is no colour gives `fallback`.
    static QColor named(const QString& name, const QColor& fallback);

    static QColor accentColor();         // 242, 77, 51
    static QColor buttonBlueColor();     // 45, 123, 246
    static QColor backgroundGrayColor(); // 240, 241, 244
    static QColor headerGrayColor();     // 211, 211, 211
    static QColor highlightRedColor();   // 255, 5, 0
    static QColor systemBlue();
    static QColor systemRed();
    static QColor systemGray(); // white 0.5
    static QColor lightGray();  // white 2/3
    static QColor darkGray();   // white 1/3
    static QColor groupedBackground();

    // Fonts
    static QString systemFontFamily();
    // Makes the system font every widget's default, so Latin text is drawn in the same family as
    // the Chinese text around it.
    static void applyAppFont();
    static QFont systemFont(double size);
    static QFont boldSystemFont(double size);
    // A font by the name screens use; "PingFangSC-Light" maps to the CJK face (Light, else Regular),
    // any name that is not installed to the system font.
    static QFont font(const QString& name, double size);
    static QFont systemFont17() { return systemFont(17); }
    static QFont systemFont16() { return systemFont(16); }
    static QFont systemFont13() { return systemFont(13); }
    static constexpr double fontSize16 = 16.0;
    static constexpr double fontSize15 = 15.0;

    // The style sheet of a framed text control of `widgetClass` ("QLineEdit", ...): background,
    // border (none unless it has a width and a colour), corner radius and, when given, text colour.
    // Layout. The screen of `view` is the window that holds it; a view in no window yet (or none
    // given) is on the key window's screen, and with no window at all the screen is 375 x 812.
    static QSizeF screenSize(const QWidget* view = nullptr);
    static double screenWidth(const QWidget* view = nullptr);
    static double screenHeight(const QWidget* view = nullptr);
    static bool isIPhoneX(const QWidget* view = nullptr);
    static double navigationBarHeight(const QWidget* view = nullptr); // 88 when 812 high, else 64
    static double statusBarHeight(const QWidget* view = nullptr);     // 44 when 812 high, else 20
    static double navyh(const QWidget* view = nullptr);               // status bar + 44
    static QMarginsF safeAreaInsets(const QWidget* view = nullptr);
};

} // namespace ui
