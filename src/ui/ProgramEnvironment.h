#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

namespace ui {

// The environment of the programs the app starts (the browser it opens a page in, say): the app's
// own, less the variables it set for itself alone, such as a setting meant for a library the app
// loads.
class ProgramEnvironment {
public:
    // Sets `name` to `value` for this process, and for none it starts. Call it in main() before
    // any thread starts: the environment must not change while another thread may read it.
    static void setForThisProcessOnly(const char* name, const QByteArray& value);

    static QProcessEnvironment forPrograms();
};

} // namespace ui
