/*
 * Replays every kept fuzz-corpus file through its named harness and fails on any input the harness
 * reports as broken. Each harness reads its inputs from the folder under fuzz/corpus that bears
 * its name.
 */
#include "FuzzHarnesses.h"

#include "support/TestHome.h"
#include "ui/Config.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every input kept in the fuzz corpus (the seeds and each input that once broke a decoder) goes
// through its harness again.
TEST(CorpusReplayTest, EveryKeptInputPassesItsHarness) {
    test::TestHome home;
    // The harnesses may change the shared config, so a copy is kept here and put back at the end.
    const ui::Config savedSettings = ui::Config::shared();
    fuzzharness::prepare(home.root());
    int replayed = 0;
    for (const fuzzharness::Harness& harness : fuzzharness::allHarnesses()) {
        const QDir folder(QStringLiteral(BRISVANE_SOURCE_DIR "/fuzz/corpus/") +
                          QString::fromLatin1(harness.name));
        const QStringList names = folder.entryList(QDir::Files);
        EXPECT_FALSE(names.isEmpty()) << "no corpus for " << harness.name;
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString broken = harness.run(file.readAll());
            // A null result means the input passed; any other text describes how it broke.
            EXPECT_TRUE(broken.isNull())
                << harness.name << "/" << name.toStdString() << ": " << broken.toStdString();
            ++replayed;
        }
    }
    ui::Config::shared() = savedSettings;
    // Guards against a run that found no corpus files at all and so checked nothing.
    EXPECT_GT(replayed, 0);
}

} // namespace
