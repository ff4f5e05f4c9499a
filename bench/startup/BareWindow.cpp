// A bare Qt Widgets window of the app's size, the yardstick for the app's start-up; like the app,
// it reports its first paint and quits when BRISVANE_QUIT_AFTER_FIRST_PAINT is set. With
// BRISVANE_BARE_WINDOW_TEXT set it also draws a few lines of Chinese text in the app's typeface,
// regular and bold, as the sign-in screen does.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (qEnvironmentVariableIsSet("BRISVANE_BARE_WINDOW_TEXT"))
            drawText(painter);
        if (qEnvironmentVariableIsSet("BRISVANE_QUIT_AFTER_FIRST_PAINT") && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(qApp, &quitAfterFirstPaint, Qt::QueuedConnection);
        }
    }

private:
    static void drawText(QPainter& painter) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(17);
        painter.setFont(font);
        painter.drawText(40, 300, QStringLiteral("请输入手机号码"));
        painter.drawText(40, 360, QStringLiteral("请输入密码 Brisvane 1.0"));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(40, 440, QStringLiteral("登录"));
    }

    // As the app does: the time of the flushed frame on standard output, then quit.
    static void quitAfterFirstPaint() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first paint %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(375, 812);
    window.show();
    return QApplication::exec();
}
