#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace test {

// A stand-in for the desktop's "xdg-open", first on the PATH while this object lives: it ends
// with `exitStatus`, at once or, when `held`, once `release()` is called. With
// `installed` false, the PATH holds only an empty folder: no opener at all.
class StandInOpener {
public:
    explicit StandInOpener(int exitStatus, bool held = false, bool installed = true)
        : path_(qgetenv("PATH")) {
        if (installed) {
            QFile script(dir_.filePath(QStringLiteral("xdg-open")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\n");
            if (held)
                script.write("while [ ! -e \"$0.go\" ]; do sleep 0.02; done\n");
            script.write(": > \"$0.done\"\nexit " + QByteArray::number(exitStatus) + "\n");
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH",
                installed ? QFile::encodeName(dir_.path()) + ":" + path_ : QFile::encodeName(dir_.path()));
    }
    ~StandInOpener() { qputenv("PATH", path_); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // Lets a held opener end.
    void release() const {
        QFile go(dir_.filePath(QStringLiteral("xdg-open.go")));
        go.open(QIODevice::WriteOnly);
    }

    // Whether the opener has run to its end (its status may not have reached the app yet).
    bool ended() const { return QFile::exists(dir_.filePath(QStringLiteral("xdg-open.done"))); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

} // namespace test
