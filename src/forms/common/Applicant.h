#pragma once

#include <QJsonObject>
#include <QString>

// The applicant's fields that every workflow's create request carries, from the signed-in user
// (absent values as empty text).
struct Applicant {
    QString applyUnit; // ou2
    QString username;
    QString costCenter; // dept
    QString empno;      // jobnumber
    QString ou1;
    QString ou2;

    static Applicant fromSignedInUser();
    // The six members under their keys.
    QJsonObject json() const;
};
