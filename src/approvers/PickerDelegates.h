#pragma once

#include <QString>
#include <QStringList>

// The one-method interfaces through which the person pickers hand their choice back to the
// screen that opened them. A picker calls its delegate at most once, then closes itself.

// The frequently used reviewers screen: the picked names, in pick order.
class changyongDelegate {
public:
    virtual ~changyongDelegate() = default;
    virtual void didPickChangyong(const QStringList& names) = 0;
};

// The frequently used agents screen: the picked agent as [name, company].
class changyongagentDelegate {
public:
    virtual ~changyongagentDelegate() = default;
    virtual void didPickChangyongagent(const QStringList& nameAndCompany) = 0;
};

// The address book and the employee directory, after saving the list they edited: the picked names.
class myDelegate {
public:
    virtual ~myDelegate() = default;
    virtual void didPickContacts(const QStringList& names) = 0;
};

// The agent address-book picker: the picked names joined with "," and the kind of delegate setting
// it was opened for.
class myAgentKYPDelegate {
public:
    virtual ~myAgentKYPDelegate() = default;
    virtual void didPickAgents(const QString& names, const QString& typeflag) = 0;
};
