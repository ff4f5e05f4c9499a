#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace ui {

// Colours, fonts and layout constants shared by every screen. The layout values are read once, on
// first use, from the screen size (375 x 812 unless set before that first use).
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
    // Layout
    static void setScreenSize(const QSizeF& size); // before first use; tests may call it again
    static double screenWidth();
    static double screenHeight();
    static bool isIPhoneX();
    static double navigationBarHeight(); // 88 when 812 high, else 64
    static double statusBarHeight();     // 44 when 812 high, else 20
    static double navyh();               // status bar + 44
    static QMarginsF safeAreaInsets();
};

} // namespace ui
