#include "ui/Config.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brisvane");
    QApplication::setApplicationVersion(BRISVANE_VERSION);
    ui::Config::load();

    ui::Window window;
    // A plain first screen with the app's name, until the sign-in screen takes its place.
    auto* first = new ui::ViewController;
    auto* layout = new QVBoxLayout(first);
    auto* name = new QLabel("Brisvane");
    name->setObjectName("appName");
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    window.setRootViewController(first);
    window.makeKeyAndVisible();
    return QApplication::exec();
}
