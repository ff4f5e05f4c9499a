#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace test {

// A fresh home for one test. Preferences, the secure store (memory only, empty), the documents
// folder and the caches live in a temporary folder that goes away with the object; the standard
// locations (XDG data, cache and config folders) point into it too. The device reports fixed
// values, the toast history is empty, and the virtual clock starts at Monday 2026-03-16 09:00 in
// Shanghai. The destructor puts everything back.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    static QDateTime startTime();

    QString root() const;
    QString preferencesFile() const;
    QString documentsDir() const;
    QString cacheDir() const;

private:
    QTemporaryDir dir_;
    QList<QPair<QByteArray, QByteArray>> savedEnvironment_;
};

} // namespace test
