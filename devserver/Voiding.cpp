#include "Voiding.h"

#include <vector>

namespace devserver {
namespace {

std::vector<VoidTarget>& targets() {
    static std::vector<VoidTarget> all;
    return all;
}

} // namespace

RegisterVoidTarget::RegisterVoidTarget(VoidTarget target) {
    targets().push_back(target);
}

bool voidReturnedForm(DemoServer& server, const QString& db, const QString& fromno) {
    for (VoidTarget target : targets())
        if (target(server, db, fromno))
            return true;
    return false;
}

} // namespace devserver
