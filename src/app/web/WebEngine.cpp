#include "app/web/WebEngine.h"

#include "ui/PluginLoading.h"
#include "ui/ProgramEnvironment.h"

#include <QLoggingCategory>
#include <QOpenGLContext>

#include <unistd.h>

// Qt's setter of the context that GL users share (QtGui exports it for the web engine and others).
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "brisvane.webengine")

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
    return qobject_cast<WebViewFactory*>(ui::loadPluginBesideApp("brisvane_webengine"));
}

} // namespace

// The engine's sandbox refuses to run as root, and its refusal takes the whole app down. Turned
// off for the engine alone (a browser the app opens keeps its own), a run as root shows its pages
// without it.
void WebEngine::turnSandboxOffForRoot() {
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    ui::ProgramEnvironment::setForThisProcessOnly("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qCWarning(lcWebEngine, "Running as root: the web engine runs without its sandbox.");
}

WebView* WebEngine::createView(QWidget* parent) {
    static WebViewFactory* const factory = loadFactory();
    return factory ? factory->createView(parent) : nullptr;
}
