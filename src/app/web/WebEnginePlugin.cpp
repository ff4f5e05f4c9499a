/*
 * Makes the engine's views, after switching Qt Quick to software drawing when the plugin object is
 * built.
 */
#include "app/web/WebEnginePlugin.h"

#include "app/web/WebEngineView.h"

#include <QQuickWindow>

WebEnginePlugin::WebEnginePlugin() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

WebView* WebEnginePlugin::createView(QWidget* parent) {
    return new WebEngineView(parent);
}
