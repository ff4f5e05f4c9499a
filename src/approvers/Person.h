#pragma once

#include "approvers/AddressBook.h"

#include <QString>

#include <optional>

// A row of the address-book lists, made from an AddressBook record field for field.
struct Person {
    std::optional<QString> number;
    std::optional<QString> name;
    std::optional<QString> company;
    std::optional<QString> dept;

    static Person from(const AddressBook& record) {
        return {record.number, record.name, record.company, record.dept};
    }
    QString nameText() const { return name.value_or(QString()); }
    QString numberText() const { return number.value_or(QString()); }
    QString companyText() const { return company.value_or(QString()); }
    QString deptText() const { return dept.value_or(QString()); }
};
