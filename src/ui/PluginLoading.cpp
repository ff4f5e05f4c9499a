/*
 * Looks for the plugin in the app's own folder first, then in ../bin beside it, and returns the
 * first that both loads and yields a root instance. A library that loads without an instance is
 * reported, and the search goes on.
 */
#include "ui/PluginLoading.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace ui {

QObject* loadPluginBesideApp(const char* name) {
    const QString appFolder = QCoreApplication::applicationDirPath();
    for (const QString& folder : {appFolder, QDir(appFolder).filePath(QStringLiteral("../bin"))}) {
        QPluginLoader loader(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!loader.load())
            continue;
        if (QObject* root = loader.instance())
            return root;
        qWarning("The library %s is not usable", qPrintable(loader.fileName()));
    }
    qWarning("The library %s was not found", name);
    return nullptr;
}

} // namespace ui
