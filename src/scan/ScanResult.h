#pragma once

#include "core/JsonModel.h"

#include <QString>
#include <QUrl>

#include <optional>

// The content of a form's QR code: the Notes server, database, form and document key of a web
// form, and its print flag.
struct ScanResult {
    QString db;
    QString form;
    QString key;
    QString server;
    QString dyYN;

    static auto fields() {
        return std::tuple{jsonField("db", &ScanResult::db), jsonField("form", &ScanResult::form),
                          jsonField("key", &ScanResult::key), jsonField("server", &ScanResult::server),
                          jsonField("dyYN", &ScanResult::dyYN)};
    }

    // The record a scanned text holds; nothing when it is no JSON object with the five texts.
    static std::optional<ScanResult> fromScannedText(const QString& text);
};

// The user values every scanned page gets: name, company and department (absent ones empty).
struct ScanUserParameters {
    QString username;
    QString ou1;
    QString ou2;

    static ScanUserParameters ofSignedInUser();
};

// http://server/db/form?key=…&dyYN=…&username=…&ou1=…&ou2=… with every value percent-encoded;
// nothing when the server is no host (and port).
std::optional<QUrl> formPageAddress(const ScanResult& code, const ScanUserParameters& user);

// The scanned address with the user values added to its query (a "?" is put in when it has none);
// "http://" in front when it names no scheme. Nothing unless it is an http or https address.
std::optional<QUrl> scannedPageAddress(const QString& text, const ScanUserParameters& user);
