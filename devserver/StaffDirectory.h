#pragma once

#include <QJsonArray>

namespace devserver {

// The demo company's staff list: the demo accounts and their supervisors first, then generated
// people with realistic Chinese names over four companies, a few with Latin names and one without
// a name. The same `count` always gives the same list.
QJsonArray staffDirectory(int count = 300);

// The four companies of the demo.
QStringList demoCompanies();

} // namespace devserver
