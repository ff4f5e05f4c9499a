#pragma once

// The decoders that read what the outside world hands the app, each as a function of one input.
// The libFuzzer targets call them; the ordinary test suite replays the corpus (fuzz/corpus/<name>/)
// through the same functions. Each answers the broken invariant, or a null text when all held.

#include <QByteArray>
#include <QList>
#include <QString>

namespace fuzzharness {

// Once per process, before the first input: the stores the code under test writes to (preferences
// in `folder`, secrets in memory) and the committed settings.
void prepare(const QString& folder);

QString replyDispatch(const QByteArray& body);    // the three reply dispatchers
QString recordConversion(const QByteArray& body); // every record type, strict and lenient
QString keyedArchive(const QByteArray& bytes);    // the reviewer and agent lists
QString padlockFrame(const QByteArray& bytes);    // manufacturer data and frames through the cipher
QString scannedAddress(const QByteArray& bytes);  // the general scanner's addresses
QString handOverUrl(const QByteArray& bytes);     // the sign-in hand-over address
QString settingsFile(const QByteArray& bytes);    // the settings file reader

struct Harness {
    const char* name; // its fuzz target (fuzz_<name>) and corpus folder (fuzz/corpus/<name>)
    QString (*run)(const QByteArray&);
};
QList<Harness> allHarnesses();

} // namespace fuzzharness
