#include "app/web/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>

// Qt's setter of the context that GL users share (QtGui exports it for the web engine and others).
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

constexpr auto libraryName = "brisvane_webengine";

// Beside the app, and for the test programs the app's folder beside theirs.
QStringList libraryFolders() {
    const QString appFolder = QCoreApplication::applicationDirPath();
    return {appFolder, QDir(appFolder).filePath(QStringLiteral("../bin"))};
}

// The engine reads the format of Qt's shared GL context, and complains when its library loads
// into an application made without one. Made before the application, that context would load the
// GL driver at every start; the engine draws in software (see WebEnginePlugin), so a context that
// is never created serves it, and lives as long as the process.
void provideSharedContext() {
    if (!QOpenGLContext::globalShareContext())
        qt_gl_set_global_share_context(new QOpenGLContext);
}

WebViewFactory* loadFactory() {
    provideSharedContext();
    for (const QString& folder : libraryFolders()) {
        QPluginLoader loader(QDir(folder).filePath(QString::fromLatin1(libraryName)));
        if (!loader.load())
            continue;
        if (auto* factory = qobject_cast<WebViewFactory*>(loader.instance()))
            return factory;
        qWarning("The web engine library %s is not usable", qPrintable(loader.fileName()));
    }
    qWarning("The web engine library %s was not found", libraryName);
    return nullptr;
}

} // namespace

WebView* WebEngine::createView(QWidget* parent) {
    static WebViewFactory* const factory = loadFactory();
    return factory ? factory->createView(parent) : nullptr;
}
