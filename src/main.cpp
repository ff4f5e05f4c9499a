#include "app/AppDelegate.h"
#include "app/FirstPaintQuit.h"
#include "app/MainScenes.h"
#include "app/SingleInstance.h"
#include "app/web/WebEngine.h"
#include "core/AppConstants.h"
#include "core/DemoPadlock.h"
#include "ui/Config.h"
#include "ui/Device.h"
#include "ui/Http.h"
#include "ui/Label.h"
#include "ui/SecureStore.h"
#include "ui/Storyboard.h"
#include "ui/Window.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The sign-in hand-over address among the arguments ("brisvane://login?mobile=…&token=…").
QString handOverArgument(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QStringLiteral("brisvane:"), Qt::CaseInsensitive))
            return argument;
    }
    return {};
}

// One instance per user and data folder.
QString instanceName() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QStringLiteral("brisvane-") +
           QString::fromLatin1(
               QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The initial screen: the sign-in screen, or a plain placeholder while it is not registered.
ui::ViewController* initialScreen() {
    if (ui::ViewController* login = mainStoryboard().instantiate(QStringLiteral("LoginViewController")))
        return login;
    auto* first = new ui::ViewController;
    auto* layout = new QVBoxLayout(first);
    auto* name = new ui::Label(QStringLiteral("Brisvane"), first);
    name->setObjectName("appName");
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    return first;
}

} // namespace

int main(int argc, char** argv) {
    WebEngine::turnSandboxOffForRoot();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brisvane");
    QApplication::setApplicationVersion(BRISVANE_VERSION);
    ui::Config::load();
    AppDelegate::willFinishLaunching();

    const QString handOver = handOverArgument(QApplication::arguments());
    SingleInstance instance(instanceName());
    if (instance.forwardToRunning(handOver))
        return 0;

    ui::SecureStore::useSystemBackend();
    // With the simulated Bluetooth back end a padlock is in range; it is made with the first
    // central manager, not now.
    DemoPadlock::installForDemo();
    registerMainScenes(mainStoryboard());
    int status = 0;
    {
        ui::Window window;
        AppDelegate delegate(&window);
        window.makeKeyAndVisible();
        // The window shows at once; its screens come once the secrets are read in the background (a
        // keyring that is slow or locked never holds up the first frame).
        ui::SecureStore::preload({QStringLiteral("token"), QStringLiteral("password")}, [&] {
            window.setRootViewController(initialScreen());
            delegate.didFinishLaunching();
            FirstPaintQuit::installIfAsked(&window); // the first paint with a screen in it
            // Listening ends with the delegate, which goes before the window.
            instance.listen(&delegate, [&window, &delegate](const QString& address) {
                window.bringToFront();
                if (!address.isEmpty())
                    delegate.openURL(address);
            });
            if (!handOver.isEmpty())
                delegate.openURL(handOver);
        });
        status = QApplication::exec();
    }
    ui::Http::shutDown();
    return status;
}
