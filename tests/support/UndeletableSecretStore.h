#pragma once

#include "ui/SecureStore.h"

#include <QHash>

namespace test {

// A secure store that keeps what it is given but cannot delete (a locked keyring, say).
struct UndeletableSecretStore : ui::SecureStore::Backend {
    QHash<QString, QString> items;
    ui::SecretRead read(const QString& name) override {
        return items.contains(name) ? ui::SecretRead::found(items.value(name)) : ui::SecretRead::absent();
    }
    bool write(const QString& name, const QString& secret) override {
        items.insert(name, secret);
        return true;
    }
    bool remove(const QString&) override { return false; }
    bool keepsAcrossRuns() override { return true; }
};

} // namespace test
