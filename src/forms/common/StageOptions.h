#pragma once

#include "ui/OptionPicker.h"

#include <QList>
#include <QString>

// The hour and minute options of the forms' time pickers, from the resource "stages.json": one
// flat list of linked picker items, each hour (parent key "-1") followed by its minutes. A missing
// or malformed file gives no items.
QList<ui::PickerItem> loadStageOptions(const QString& resource = QStringLiteral(":/stages.json"));
