#pragma once

#include "app/web/WebEngine.h"

#include <QObject>

// The root object of the engine library: makes the engine's views.
//
// Pages are drawn by the software scene graph. With GPU drawing, the first view would switch the
// app's window to an OpenGL surface, which Qt does by destroying and recreating the native window
// (the window goes black for a moment), and a window made OpenGL from the start would load the GL
// driver at every start of the app.
class WebEnginePlugin : public QObject, public WebViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebViewFactory_iid)
    Q_INTERFACES(WebViewFactory)
public:
    WebEnginePlugin();

    WebView* createView(QWidget* parent) override;
};
