/*
 * Maps identifiers to screen factories in one hash; adding under an identifier already present
 * replaces its factory, and each instantiate call makes a new screen.
 */
#include "ui/Storyboard.h"

namespace ui {

Storyboard& Storyboard::main() {
    static Storyboard storyboard;
    return storyboard;
}

void Storyboard::add(const QString& identifier, Factory factory) {
    factories_.insert(identifier, std::move(factory));
}

void Storyboard::remove(const QString& identifier) {
    factories_.remove(identifier);
}

QStringList Storyboard::identifiers() const {
    QStringList list = factories_.keys();
    list.sort();
    return list;
}

ViewController* Storyboard::instantiate(const QString& identifier) const {
    const auto it = factories_.constFind(identifier);
    // An empty factory stored under the identifier gives null instead of throwing
    // bad_function_call.
    return it != factories_.constEnd() && *it ? (*it)() : nullptr;
}

} // namespace ui
