/*
 * Builds the object tree the back ends fill in. A Peripheral owns its Services through
 * unique_ptrs, and each Service owns its Characteristics. addService and addCharacteristic return
 * the existing node for a repeated UUID, so pointers already handed to delegates stay valid until
 * clearServices. Characteristic values and notifying flags change only through the Peripheral's
 * static helpers, using friend access. Delegate reports are posted to a later turn and dropped if
 * the peripheral or a QObject delegate is gone.
 */
#include "ui/BlePeripheral.h"

#include "ui/RunLoop.h"

namespace ui::ble {

QString uuidText(const QBluetoothUuid& uuid) {
    bool ok = false;
    // toUInt16 succeeds only for UUIDs on the Bluetooth base. The result is padded to four hex
    // digits, so a short UUID 0x00f1 gives "00F1".
    const quint16 shortForm = uuid.toUInt16(&ok);
    if (ok)
        return QStringLiteral("%1").arg(shortForm, 4, 16, QLatin1Char('0')).toUpper();
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QList<Characteristic*> Service::characteristics() const {
    QList<Characteristic*> list;
    // These raw pointers point into owned storage and stay valid until Peripheral::clearServices
    // or the peripheral's destruction.
    for (const auto& c : characteristics_)
        list.append(c.get());
    return list;
}

Characteristic* Service::characteristic(const QBluetoothUuid& uuid) const {
    // Returns the first match by UUID. addCharacteristic keeps UUIDs unique within a service, so
    // there is at most one match.
    for (const auto& c : characteristics_)
        if (c->uuid() == uuid)
            return c.get();
    return nullptr;
}

Peripheral::Peripheral(const QString& identifier, const QString& name, QObject* parent)
    : QObject(parent), identifier_(identifier), name_(name) {}

void Peripheral::setDelegate(PeripheralDelegate* delegate) {
    delegate_ = delegate;
    delegateObject_ = dynamic_cast<QObject*>(delegate);
    delegateIsObject_ = delegateObject_ != nullptr;
}

PeripheralDelegate* Peripheral::delegate() const {
    if (delegateIsObject_ && !delegateObject_)
        return nullptr;
    return delegate_;
}

QList<Service*> Peripheral::services() const {
    QList<Service*> list;
    for (const auto& s : services_)
        list.append(s.get());
    return list;
}

Service* Peripheral::service(const QBluetoothUuid& uuid) const {
    for (const auto& s : services_)
        if (s->uuid() == uuid)
            return s.get();
    return nullptr;
}

Service* Peripheral::addService(const QBluetoothUuid& uuid) {
    // A UUID already present returns its existing service. A repeated discovery therefore adds no
    // second node and keeps earlier pointers valid.
    if (Service* existing = service(uuid))
        return existing;
    services_.push_back(std::make_unique<Service>(this, uuid));
    return services_.back().get();
}

Characteristic* Peripheral::addCharacteristic(Service* service, const QBluetoothUuid& uuid) {
    if (Characteristic* existing = service->characteristic(uuid))
        return existing;
    service->characteristics_.push_back(std::make_unique<Characteristic>(service, uuid));
    return service->characteristics_.back().get();
}

void Peripheral::clearServices() {
    // Destroys every Service and Characteristic. Pointers from earlier services() or
    // characteristic() calls are invalid after this.
    services_.clear();
}

void Peripheral::setValue(Characteristic* characteristic, const QByteArray& value) {
    characteristic->value_ = value;
}

void Peripheral::setNotifying(Characteristic* characteristic, bool notifying) {
    characteristic->notifying_ = notifying;
}

void Peripheral::tellDelegate(std::function<void(PeripheralDelegate*)> call) {
    QPointer<Peripheral> self(this);
    RunLoop::post(
        [self, call = std::move(call)] {
            if (!self)
                return;
            if (PeripheralDelegate* d = self->delegate())
                call(d);
        },
        this);
}

} // namespace ui::ble
