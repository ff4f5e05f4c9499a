/*
 * Keeps the registered void targets in one list and asks them in the order they registered until
 * one reports it voided the form.
 */
#include "Voiding.h"

#include <vector>

namespace devserver {
namespace {

std::vector<VoidTarget>& voidTargets() {
    // Being a function-local static, the list is built on first use, so registering objects
    // constructed in other files at load time always find it.
    static std::vector<VoidTarget> all;
    return all;
}

} // namespace

RegisterVoidTarget::RegisterVoidTarget(VoidTarget target) {
    voidTargets().push_back(target);
}

bool voidReturnedForm(DemoServer& server, const QString& db, const QString& fromno) {
    for (VoidTarget target : voidTargets())
        if (target(server, db, fromno))
            return true;
    return false;
}

} // namespace devserver
