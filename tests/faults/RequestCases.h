#pragma once

// Every request function of the model files, callable with stand-in arguments, so that one test
// can send each network fault to each of them.
//
// A model file joins the table with one line in RequestTable.cpp naming its request functions:
//
//   FAULT_TABLE_REQUESTS(fetchSalaryDetail, fetchQuarterlyBonus, fetchBonusByType, fetchBonusNew),
//
// A request function qualifies when it ends in (success callback, ApiFailure, QObject* context);
// its other arguments are made up (texts "1", every other type default-constructed). One that
// does not fit is registered with a lambda: requestCase("name", [](auto ok, auto fail, auto ctx) {...}).

#include "core/ApiRequest.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace faults {

// What came back to one request's callbacks.
struct RequestOutcome {
    int successes = 0;
    int failures = 0;
    qint64 code = 0;
    QString message;
};

using OutcomeRecorder = std::shared_ptr<RequestOutcome>;
using SendWith = std::function<void(const OutcomeRecorder& outcome, QObject* context)>;

struct RequestCase {
    QString name;
    SendWith send;
};

inline ApiFailure recordFailure(const OutcomeRecorder& outcome) {
    return [outcome](qint64 code, const QString& message) {
        ++outcome->failures;
        outcome->code = code;
        outcome->message = message;
    };
}

// Accepts whatever a success callback is given.
inline auto recordSuccess(const OutcomeRecorder& outcome) {
    return [outcome](auto&&...) { ++outcome->successes; };
}

template <class T> T standInArgument() {
    if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("1");
    else
        return T{};
}

template <std::size_t I, std::size_t N, class T>
T argumentFor(const OutcomeRecorder& outcome, QObject* context) {
    if constexpr (I + 1 == N) {
        static_assert(std::is_same_v<T, QObject*>, "a request function ends in its QObject* context");
        return context;
    } else if constexpr (I + 2 == N) {
        return T(recordFailure(outcome));
    } else if constexpr (I + 3 == N) {
        return T(recordSuccess(outcome));
    } else {
        return standInArgument<T>();
    }
}

template <class Ret, class... Args, std::size_t... I>
void callRequest(Ret (*function)(Args...), const OutcomeRecorder& outcome, QObject* context,
                 std::index_sequence<I...>) {
    function(argumentFor<I, sizeof...(Args), std::decay_t<Args>>(outcome, context)...);
}

template <class Ret, class... Args> SendWith senderFor(Ret (*function)(Args...)) {
    static_assert(sizeof...(Args) >= 3, "a request function takes success, failure and context");
    return [function](const OutcomeRecorder& outcome, QObject* context) {
        callRequest(function, outcome, context, std::index_sequence_for<Args...>{});
    };
}

// A request that does not fit the shape above: `send(success, failure, context)`.
template <class Send> RequestCase requestCase(const QString& name, Send send) {
    return {name, [send](const OutcomeRecorder& outcome, QObject* context) {
                send(recordSuccess(outcome), recordFailure(outcome), context);
            }};
}

template <class... Functions>
std::vector<RequestCase> requestCasesNamed(const char* names, Functions... functions) {
    const QStringList nameList = QString::fromLatin1(names).split(u',');
    std::vector<RequestCase> cases;
    qsizetype index = 0;
    (cases.push_back({nameList.value(index++).trimmed(), senderFor(functions)}), ...);
    return cases;
}

// Every registered request function.
std::vector<RequestCase> allRequestCases();

} // namespace faults

#define FAULT_TABLE_REQUESTS(...) faults::requestCasesNamed(#__VA_ARGS__, __VA_ARGS__)
