#pragma once

// The power order screens on a window with a signed-in user, the API and the lock server on the
// fake server, the committed settings (lock-server token, padlock cipher), the simulated Bluetooth
// radio, recorded address opening and a camera that shows a test picture.

#include "core/DemoPadlock.h"
#include "power/LockServer.h"
#include "support/ModuleScreenFixture.h"
#include "ui/BleSimulatedPadlock.h"
#include "ui/Camera.h"
#include "ui/Config.h"
#include "ui/NotificationCenter.h"
#include "ui/RunLoop.h"
#include "ui/UrlOpener.h"

#include <QImage>

namespace test {

class PowerFixture : public ModuleScreenFixture {
protected:
    void SetUp() override {
        savedConfig_ = ui::Config::shared();
        ui::Config::shared().readFile(ui::Config::committedFile());
        ModuleScreenFixture::SetUp();
        ui::ble::SimulatedRadio::shared().reset();
        ui::ble::CentralManager::setBackendForTesting(ui::ble::CentralManager::Backend::simulated);
        ui::UrlOpener::useTestBackend();
        ui::UrlOpener::clearRecords();
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        ui::Camera::setStandInForTesting(picture);
        currentLockdata().reset();
        ui::NotificationCenter::startRecording();
    }

    void TearDown() override {
        ui::NotificationCenter::stopRecording();
        ModuleScreenFixture::TearDown();
        currentLockdata().reset();
        ui::Camera::resetForTesting();
        ui::UrlOpener::useSystemBackend();
        ui::ble::CentralManager::setBackendForTesting(std::nullopt);
        ui::ble::SimulatedRadio::shared().reset();
        ui::Config::shared() = savedConfig_;
    }

    QString lockBase() const { return server.baseUrl() + QStringLiteral("/lockserver"); }
    static QString lockPath(const char* path) {
        return QStringLiteral("/lockserver/lock/") + QLatin1String(path);
    }

private:
    ui::Config savedConfig_;
};

} // namespace test
