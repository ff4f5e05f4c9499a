#pragma once

#include "scan/SampleModel.h"

#include <QList>
#include <QString>

class QObject;
namespace ui {
class ViewController;
}

namespace samplestage {

// The form of the stage `key` ("1" sampling, "2" confirmation, "3" receiving) holding `records`,
// set to hide the bottom bar when pushed; null for any other key.
ui::ViewController* makeForm(const QString& key, const QList<SampleData>& records);

// What a successful look-up does before the form opens: the records become `currentSampledata`
// and "CloseOpen" is posted with "CloseOpenvalue" "false".
void recordLookUp(const QList<SampleData>& records, QObject* sender);

} // namespace samplestage
