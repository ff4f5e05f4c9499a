/*
 * Turns numbers, hex text and colour names into QColor, builds the app's fonts at pixel sizes,
 * writes style sheets for text boxes, and derives bar heights and insets from a screen size. Every
 * colour passes through fromUnit, which clamps alpha to 0..1. Every layout value comes from
 * screenSize, so the window holding a view decides it.
 */
#include "ui/Style.h"

#include "ui/FocusMark.h"
#include "ui/Window.h"

#include <QApplication>
#include <QFontDatabase>

namespace ui {
namespace {

constexpr double iPhoneXHeight = 812;

QColor fromUnit(int red, int green, int blue, double alpha) {
    QColor c(red, green, blue);
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return c;
}

} // namespace

QColor Style::rgb(int red, int green, int blue, double alpha) {
    // Channels are clamped, not wrapped: rgb(300, -5, 0) gives 255, 0, 0.
    return fromUnit(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), alpha);
}

QColor Style::white(double level, double alpha) {
    // A level of 0.5 gives qRound(127.5) = 128 on each channel; levels outside 0..1 clamp to black
    // or white.
    const int v = qRound(qBound(0.0, level, 1.0) * 255);
    return fromUnit(v, v, v, alpha);
}

QColor Style::hex(const QString& text, double opacity) {
    QString digits = text.trimmed();
    if (digits.startsWith('#'))
        digits = digits.mid(1);
    else if (digits.startsWith("0x", Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // Exactly six hex digits must remain after the prefix: '#fff' or a non-hex digit gives
    // transparent. For '#F24D33' the shifts below give 242, 77, 51.
    if (digits.size() != 6 || !ok)
        return Qt::transparent;
    return fromUnit(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff), opacity);
}

QColor Style::named(const QString& name, const QColor& fallback) {
    // A name Qt does not accept gives the fallback instead of an invalid colour.
    return QColor::isValidColorName(name) ? QColor::fromString(name) : fallback;
}

QColor Style::accentColor() {
    return rgb(242, 77, 51);
}
QColor Style::buttonBlueColor() {
    return rgb(45, 123, 246);
}
QColor Style::backgroundGrayColor() {
    return rgb(240, 241, 244);
}
QColor Style::headerGrayColor() {
    return rgb(211, 211, 211);
}
QColor Style::highlightRedColor() {
    return rgb(255, 5, 0);
}
QColor Style::systemBlue() {
    return rgb(0, 122, 255);
}
QColor Style::systemRed() {
    return rgb(255, 59, 48);
}
QColor Style::systemGray() {
    return white(0.5);
}
QColor Style::lightGray() {
    return white(2.0 / 3.0);
}
QColor Style::darkGray() {
    return white(1.0 / 3.0);
}
QColor Style::groupedBackground() {
    return rgb(242, 242, 247);
}

QString Style::systemFontFamily() {
    return QStringLiteral("Noto Sans CJK SC");
}

// One point is one device-independent pixel, so sizes are pixel sizes.
QFont Style::systemFont(double size) {
    QFont f(systemFontFamily());
    // The size is rounded with a floor of 1 pixel, since setPixelSize rejects 0: 0.4 gives 1, and
    // 16.5 gives 17.
    f.setPixelSize(qMax(1, qRound(size)));
    return f;
}

void Style::applyAppFont() {
    QApplication::setFont(systemFont(17));
}

QFont Style::boldSystemFont(double size) {
    QFont f = systemFont(size);
    f.setBold(true);
    return f;
}

QFont Style::font(const QString& name, double size) {
    if (name == QLatin1String("PingFangSC-Light")) {
        QFont f = systemFont(size);
        // Light is asked for only when the family offers that style; otherwise the Regular weight
        // stays.
        if (QFontDatabase::styles(systemFontFamily()).contains(QStringLiteral("Light")))
            f.setWeight(QFont::Light);
        return f;
    }
    // An installed family keeps its name at the same rounded pixel size; any other name falls back
    // to systemFont.
    if (QFontDatabase::hasFamily(name)) {
        QFont f(name);
        f.setPixelSize(qMax(1, qRound(size)));
        return f;
    }
    return systemFont(size);
}

namespace {

QString cssColor(const QColor& c) {
    // Alpha is written as a 0..1 fraction, so a half-transparent red becomes rgba(255,0,0,0.5).
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

} // namespace

QString TextBoxLook::styleSheet(const QString& widgetClass) const {
    QString css = QStringLiteral("%1{background:%2;").arg(widgetClass, cssColor(background));
    // A border needs both a positive width and a valid colour; otherwise border:none is written
    // explicitly.
    if (borderWidth > 0 && borderColor.isValid())
        css += QStringLiteral("border:%1px solid %2;").arg(borderWidth).arg(cssColor(borderColor));
    else
        css += QStringLiteral("border:none;");
    css += QStringLiteral("border-radius:%1px;").arg(radius);
    if (textColor)
        css += QStringLiteral("color:%1;").arg(cssColor(*textColor));
    css += QLatin1Char('}');
    return css + FocusMark::styleSheet(widgetClass, background);
}

QSizeF Style::screenSize(const QWidget* view) {
    // A view whose top-level widget is not a Window falls back to the key window.
    if (auto* window = qobject_cast<const Window*>(view ? view->window() : nullptr))
        return window->size();
    if (const Window* key = Window::keyWindow())
        return key->size();
    return Window::defaultSize;
}
double Style::screenWidth(const QWidget* view) {
    return screenSize(view).width();
}
double Style::screenHeight(const QWidget* view) {
    return screenSize(view).height();
}
bool Style::isIPhoneX(const QWidget* view) {
    // Fuzzy comparison, so a height held as a double still matches when it is not bit-exact.
    return qFuzzyCompare(screenHeight(view), iPhoneXHeight);
}
double Style::navigationBarHeight(const QWidget* view) {
    return isIPhoneX(view) ? 88 : 64;
}
double Style::statusBarHeight(const QWidget* view) {
    return isIPhoneX(view) ? 44 : 20;
}
double Style::navyh(const QWidget* view) {
    return statusBarHeight(view) + 44;
}

QMarginsF Style::safeAreaInsets(const QWidget* view) {
    return isIPhoneX(view) ? QMarginsF(0, 44, 0, 34) : QMarginsF(0, 20, 0, 0);
}

} // namespace ui
