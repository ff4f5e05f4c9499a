#pragma once

// libsecret (glib) uses "signals" as a name, which Qt makes a keyword; Qt's headers may already be
// in (precompiled headers, unity batches), so the keyword is lifted around it.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <QByteArray>

namespace ui {

// The libsecret and GLib calls the secure store makes, as one table: libsecret's own, loaded when
// first needed, or stand-ins that tests give the store.
struct SecretServiceCalls {
    decltype(&secret_service_get_sync) serviceGet = nullptr;
    decltype(&secret_password_storev_sync) store = nullptr;
    decltype(&secret_password_lookupv_sync) lookup = nullptr;
    decltype(&secret_password_clearv_sync) clear = nullptr;
    decltype(&secret_password_free) passwordFree = nullptr;
    decltype(&g_hash_table_new) hashTableNew = nullptr;
    decltype(&g_hash_table_insert) hashTableInsert = nullptr;
    decltype(&g_hash_table_unref) hashTableUnref = nullptr;
    decltype(&g_str_hash) strHash = nullptr;
    decltype(&g_str_equal) strEqual = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    gpointer (*objectRef)(gpointer object) = nullptr; // g_object_ref is also a macro
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_cancellable_new) cancellableNew = nullptr;
    decltype(&g_cancellable_cancel) cancellableCancel = nullptr;
    // Tests only, null in libsecret's own table: runs on the worker as a job is about to answer,
    // once it has given up `last`, the cancellable of its last call, and with the job's lock held.
    void (*jobAnswering)(GCancellable* last) = nullptr;

    // libsecret's own; null when it is not installed or lacks one of the calls.
    static const SecretServiceCalls* load();

    // The attributes of the item called `key` (which must outlive the table).
    GHashTable* attributes(const QByteArray& key) const;
    // Frees `error` and tells whether there was one.
    bool failed(GError* error) const;
};

} // namespace ui
