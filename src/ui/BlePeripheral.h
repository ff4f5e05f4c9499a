#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui::ble {

// An error of a Bluetooth operation, as text; none when the operation succeeded.
using Error = std::optional<QString>;

// The text of a UUID as the phone writes it: four upper-case digits for a 16-bit UUID of the
// Bluetooth base ("CCD1"), else the full upper-case form.
QString uuidText(const QBluetoothUuid& uuid);

class Peripheral;
class Service;

class Characteristic {
public:
    Characteristic(Service* service, const QBluetoothUuid& uuid) : service_(service), uuid_(uuid) {}

    Service* service() const { return service_; }
    QBluetoothUuid uuid() const { return uuid_; }
    QString uuidText() const { return ble::uuidText(uuid_); }
    QByteArray value() const { return value_; }
    bool isNotifying() const { return notifying_; }

private:
    friend class Peripheral;
    Service* service_;
    QBluetoothUuid uuid_;
    QByteArray value_;
    bool notifying_ = false;
};

class Service {
public:
    Service(Peripheral* peripheral, const QBluetoothUuid& uuid) : peripheral_(peripheral), uuid_(uuid) {}

    Peripheral* peripheral() const { return peripheral_; }
    QBluetoothUuid uuid() const { return uuid_; }
    QList<Characteristic*> characteristics() const;
    Characteristic* characteristic(const QBluetoothUuid& uuid) const;

private:
    friend class Peripheral;
    Peripheral* peripheral_;
    QBluetoothUuid uuid_;
    std::vector<std::unique_ptr<Characteristic>> characteristics_;
};

// What a peripheral reports to its delegate (the screen that talks to it). Every call comes on the
// main thread, on a later turn than the request that caused it.
class PeripheralDelegate {
public:
    virtual ~PeripheralDelegate() = default;
    virtual void didDiscoverServices(Peripheral*, const Error&) {}
    virtual void didDiscoverCharacteristics(Peripheral*, Service*, const Error&) {}
    virtual void didUpdateNotificationState(Peripheral*, Characteristic*, const Error&) {}
    virtual void didWriteValue(Peripheral*, Characteristic*, const Error&) {}
    virtual void didUpdateValue(Peripheral*, Characteristic*, const Error&) {}
    virtual void didReadRSSI(Peripheral*, int /*rssi*/, const Error&) {}
};

// A remote device as the central sees it. Made by the central manager; lives as long as it.
class Peripheral : public QObject {
    Q_OBJECT
public:
    enum class State { disconnected, connecting, connected };
    enum class WriteType { withResponse, withoutResponse };

    QString identifier() const { return identifier_; }
    QString name() const { return name_; }
    State state() const { return state_; }

    // A delegate that is a QObject is dropped when it is destroyed.
    void setDelegate(PeripheralDelegate* delegate);
    PeripheralDelegate* delegate() const;

    QList<Service*> services() const;
    Service* service(const QBluetoothUuid& uuid) const;

    // Empty `uuids`: every service.
    virtual void discoverServices(const QList<QBluetoothUuid>& uuids) = 0;
    virtual void discoverCharacteristics(Service* service) = 0;
    virtual void setNotifyValue(bool enabled, Characteristic* characteristic) = 0;
    virtual void writeValue(const QByteArray& value, Characteristic* characteristic, WriteType type) = 0;
    virtual void readRSSI() = 0;

protected:
    Peripheral(const QString& identifier, const QString& name, QObject* parent);

    // For the back ends: the tree of services and characteristics, the state, and queued delegate
    // calls (dropped when the peripheral or its delegate is gone).
    Service* addService(const QBluetoothUuid& uuid);
    Characteristic* addCharacteristic(Service* service, const QBluetoothUuid& uuid);
    void clearServices();
    static void setValue(Characteristic* characteristic, const QByteArray& value);
    static void setNotifying(Characteristic* characteristic, bool notifying);
    void setState(State state) { state_ = state; }
    void setName(const QString& name) { name_ = name; }
    void tellDelegate(std::function<void(PeripheralDelegate*)> call);

private:
    QString identifier_;
    QString name_;
    State state_ = State::disconnected;
    PeripheralDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
    bool delegateIsObject_ = false;
    std::vector<std::unique_ptr<Service>> services_;
};

} // namespace ui::ble
