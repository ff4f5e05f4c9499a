#pragma once

#include "ui/Http.h"
#include "ui/Window.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Start-up and the sign-in hand-over.
//
// willFinishLaunching, before the first widget is made: the app's typeface for every text, Latin
// and Chinese alike (text measured earlier would load a second typeface for nothing); and Qt's own
// Chinese texts for its standard dialogs and buttons, where the system has them.
//
// didFinishLaunching: the shared HTTP cache (4 MiB / 20 MiB), the repeat-tap guard for every
// button, then the session restore: with a stored `islogin` exactly "true", `verson` equal to
// the running version and a token that could be read, the tab bar screen ("TabbarViewController")
// becomes the window's root.
//
// openURL: "brisvane://login?mobile=…&token=…" signs that user in once the server accepts the
// token ("/common/getDeptManager" answers code 9 for a token it does not accept). Answers false
// only for host "login" without "mobile" or "token"; any other host, or none, changes nothing. Of
// several hand-overs only the newest one can apply.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(ui::Window* window, QObject* parent = nullptr);

    ui::Window* window() const { return window_; }

    static void willFinishLaunching();
    bool didFinishLaunching();
    bool openURL(const QString& address);

    // The host exactly as written in the address (no case folding); empty when there is none.
    static QString rawHost(const QString& address);

    static constexpr qint64 cacheMemoryBytes = 4 * 1024 * 1024;
    static constexpr qint64 cacheDiskBytes = 20 * 1024 * 1024;

signals:
    // After a hand-over was accepted or refused by the server (tests and logs).
    void handOverFinished(bool accepted);

private:
    void restoreSession();
    void showTabbar();
    void acceptHandOver(const QString& mobile, const QString& token);

    QPointer<ui::Window> window_;
    ui::HttpSequence handOvers_;
};
