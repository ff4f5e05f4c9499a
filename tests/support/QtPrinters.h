#pragma once

// How a failing expectation shows Qt texts: as readable text in quotes, not as a dump of bytes.
// GoogleTest reads these through gtest-custom/ (see tests/support/CMakeLists.txt), so every test
// source sees them.

#include <QString>
#include <QStringList>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
