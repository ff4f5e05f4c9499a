/*
 * create picks a back end, from a test override if one is set or else from the configuration, and
 * attaches the delegate. State changes and every delegate report go through tellDelegate. It posts
 * the call to a later turn of the run loop and drops it if the manager, or a QObject delegate, is
 * gone by then.
 */
#include "ui/BleCentralManager.h"

#include "ui/BleQtCentral.h"
#include "ui/BleSimulatedCentral.h"
#include "ui/Config.h"
#include "ui/RunLoop.h"

namespace ui::ble {

namespace {
std::optional<CentralManager::Backend>& backendOverride() {
    // This is a function-local static that stays empty until a test sets it. Passing std::nullopt
    // to setBackendForTesting restores the configured choice.
    static std::optional<CentralManager::Backend> backend;
    return backend;
}
} // namespace

CentralManager* CentralManager::create(CentralManagerDelegate* delegate, QObject* parent) {
    CentralManager* manager = nullptr;
    if (configuredBackend() == Backend::simulated)
        manager = new SimulatedCentralManager(parent);
    else
        manager = new QtCentralManager(parent);
    manager->setDelegate(delegate);
    return manager;
}

CentralManager::Backend CentralManager::configuredBackend() {
    if (backendOverride())
        return *backendOverride();
    const QString name =
        Config::shared().value(QStringLiteral("padlock/backend"), QStringLiteral("bluetooth"));
    // The value is trimmed and compared case-insensitively, so " Simulated " picks the simulation.
    // Any other value, including the default "bluetooth", picks the real adapter.
    return name.trimmed().compare(QStringLiteral("simulated"), Qt::CaseInsensitive) == 0 ? Backend::simulated
                                                                                         : Backend::bluetooth;
}

void CentralManager::setBackendForTesting(std::optional<Backend> backend) {
    backendOverride() = backend;
}

CentralManager::CentralManager(QObject* parent) : QObject(parent) {}

void CentralManager::setDelegate(CentralManagerDelegate* delegate) {
    delegate_ = delegate;
    // The dynamic_cast picks out QObject delegates, whose destruction the QPointer then notices. A
    // delegate that is not a QObject is kept as given, with no such check.
    delegateObject_ = dynamic_cast<QObject*>(delegate);
    delegateIsObject_ = delegateObject_ != nullptr;
}

CentralManagerDelegate* CentralManager::delegate() const {
    // A QObject delegate that has been destroyed reads as no delegate.
    if (delegateIsObject_ && !delegateObject_)
        return nullptr;
    return delegate_;
}

void CentralManager::updateState(ManagerState state, Authorization authorization) {
    state_ = state;
    authorization_ = authorization;
    // Leaving poweredOn ends any scan, so isScanning reads false once the adapter is off,
    // unsupported or resetting.
    if (state != ManagerState::poweredOn)
        scanning_ = false;
    tellDelegate([this](CentralManagerDelegate* d) { d->centralManagerDidUpdateState(this); });
}

void CentralManager::tellDelegate(std::function<void(CentralManagerDelegate*)> call) {
    QPointer<CentralManager> self(this);
    // The delegate is looked up when the posted call runs, not now. A delegate replaced or
    // destroyed in between is the one that counts, or none at all.
    RunLoop::post(
        [self, call = std::move(call)] {
            if (!self)
                return;
            if (CentralManagerDelegate* d = self->delegate())
                call(d);
        },
        this);
}

} // namespace ui::ble
