#pragma once

#include "DemoServer.h"

#include <QString>

namespace devserver {

// The one void path ("/notesccd/notessetzuofei") serves every workflow. A workflow's routes file
// registers a void target that takes the returned form out of its demo data when the database and
// form number are its own, and answers whether it did:
//
//   bool voidLeaveForm(DemoServer& server, const QString& db, const QString& fromno) { ... }
//   const RegisterVoidTarget leaveVoid(&voidLeaveForm);
using VoidTarget = bool (*)(DemoServer& server, const QString& db, const QString& fromno);

struct RegisterVoidTarget {
    explicit RegisterVoidTarget(VoidTarget target);
};

// Asks every registered target in turn; true once one has voided the form.
bool voidReturnedForm(DemoServer& server, const QString& db, const QString& fromno);

} // namespace devserver
