#pragma once

#include "ui/ViewController.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

// Screens made by identifier. Each factory makes a new screen; an unknown identifier gives null,
// and `instantiateAs` also gives null (deleting the screen) when it is not of the asked type.
class Storyboard {
public:
    using Factory = std::function<ViewController*()>;

    // The app's one storyboard.
    static Storyboard& main();

    void add(const QString& identifier, Factory factory);
    template <class T> void add(const QString& identifier) {
        add(identifier, [] { return new T; });
    }
    void remove(const QString& identifier);
    bool contains(const QString& identifier) const { return factories_.contains(identifier); }
    // Every identifier, sorted.
    QStringList identifiers() const;

    ViewController* instantiate(const QString& identifier) const;
    template <class T> T* instantiateAs(const QString& identifier) const {
        ViewController* vc = instantiate(identifier);
        auto* typed = qobject_cast<T*>(vc);
        if (!typed)
            delete vc;
        return typed;
    }

private:
    QHash<QString, Factory> factories_;
};

} // namespace ui
