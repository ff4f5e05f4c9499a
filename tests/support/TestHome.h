#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

namespace test {

// A fresh home for one test: preferences, the secure store (memory only), the documents folder and
// the caches live in a temporary folder that disappears with the object. It also starts the virtual
// clock at a fixed date (Monday 2026-03-16 09:00 in Shanghai) and restores the wall clock at the end.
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
};

} // namespace test
