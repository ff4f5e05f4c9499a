/*
 * Keeps a process-wide list of the variables set through setForThisProcessOnly, and strips each of
 * them from the system environment when building one for child programs.
 */
#include "ui/ProgramEnvironment.h"

#include <QStringList>

namespace ui {
namespace {

// Written only before any thread starts.
QStringList& ownVariables() {
    static QStringList names;
    return names;
}

} // namespace

void ProgramEnvironment::setForThisProcessOnly(const char* name, const QByteArray& value) {
    qputenv(name, value);
    ownVariables().append(QString::fromLatin1(name));
}

QProcessEnvironment ProgramEnvironment::forPrograms() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : ownVariables())
        environment.remove(name);
    return environment;
}

} // namespace ui
