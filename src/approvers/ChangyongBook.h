#pragma once

#include <QString>

#include <optional>

// One person on a frequently used list (reviewers or agents). Readers treat a missing field as
// empty text; records read back from a list file always have four texts.
struct ChangyongBook {
    ChangyongBook(const QString& name, const QString& company, const QString& number, const QString& dept)
        : company(company), name(name), number(number), dept(dept) {}

    std::optional<QString> company;
    std::optional<QString> name;   // the key by which the reviewers screen marks picks
    std::optional<QString> number; // the job number, the key by which the address books toggle people
    std::optional<QString> dept;

    QString nameText() const { return name.value_or(QString()); }
    QString companyText() const { return company.value_or(QString()); }
    QString numberText() const { return number.value_or(QString()); }
    QString deptText() const { return dept.value_or(QString()); }
};
