/*
 * Runs the look-ups a workflow fill-in screen makes when it opens: the company and form names, and
 * the applicant's unit supervisor. Each request holds its screen through a QPointer, so an answer
 * that arrives after the screen is gone is dropped. A failed request, or an answer without the
 * needed name, shows an alert that closes the screen. requestSupervisorForRows adds the
 * own-supervisor case on top of requestSupervisor for forms laid out as rows.
 */
#include "forms/common/FormLookups.h"

#include "core/AccountModel.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/common/FormLayout.h"
#include "forms/common/WorkflowAlerts.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace formlookups {

QString supervisorName(const QString& domainzg) {
    // For example, "A/B" gives "A", "/B" gives "B" because empty pieces are skipped, and "//"
    // gives empty text.
    return domainzg.split(QLatin1Char('/'), Qt::SkipEmptyParts).value(0);
}

namespace {

// "/common/getfromName" for the screen; an answer without the company name (or, with
// `needsFormName`, the form name) shows the alert instead of reaching `found`.
void lookUpCompany(ui::ViewController* screen, const QString& tableName, bool needsFormName,
                   std::function<void(const QString&, const QString&)> found) {
    const User& user = User::shared();
    QPointer<ui::ViewController> guard(screen);
    // Profile values the user lacks are sent as empty text.
    requestGetfromName(
        user.jobnumber().value_or(QString()), user.dept().value_or(QString()), user.ou1().value_or(QString()),
        tableName,
        [guard, needsFormName, found](const CompanyFormNameModel& model) {
            if (!guard)
                return;
            const QString company = model.companyname.value_or(QString());
            const QString form = model.frmname.value_or(QString());
            // The company name is always required; the form name is required only with
            // needsFormName.
            if (company.isEmpty() || (needsFormName && form.isEmpty())) {
                workflowalerts::showNoticeThenClose(
                    guard, QStringLiteral("个人资料获取失败,请重新登录或咨询资讯处!"));
                return;
            }
            found(company, form);
        },
        [guard](qint64, const QString& message) {
            if (guard)
                workflowalerts::showNoticeThenClose(guard, message);
        },
        screen);
}

} // namespace

void requestCompanyName(ui::ViewController* screen, const QString& tableName,
                        std::function<void(const QString&)> found) {
    lookUpCompany(screen, tableName, false,
                  [found](const QString& company, const QString&) { found(company); });
}

void requestCompanyAndFormName(ui::ViewController* screen, const QString& tableName,
                               std::function<void(const QString&, const QString&)> found) {
    lookUpCompany(screen, tableName, true, std::move(found));
}

void requestSupervisor(ui::ViewController* screen, std::function<void(const QString&)> found,
                       std::function<void()> failed) {
    QPointer<ui::ViewController> guard(screen);
    // One failure handler serves both the request and the decoding of its reply; failed runs
    // before the busy indicator hides and the closing alert shows.
    auto fail = [guard, failed](qint64, const QString& message) {
        if (!guard)
            return;
        if (failed)
            failed();
        hideToastActivity(guard);
        workflowalerts::showNoticeThenClose(guard, message);
    };
    // The indicator stays up until the reply is decoded or the request fails.
    showToastActivity(screen);
    sendApiRequest(
        QStringLiteral("/common/getDeptManager"),
        {{QStringLiteral("username"), User::shared().username().value_or(QString())}},
        [guard, found, fail](const AppResponse& reply) {
            // A reply that cannot be decoded goes to the same fail handler as a failed request.
            decodeZhuguanReturnDataModel(
                reply.json,
                [guard, found](const ZhuguanReturnDataModel& model) {
                    if (!guard)
                        return;
                    hideToastActivity(guard);
                    const QString name = supervisorName(model.domainzg.value_or(QString()));
                    if (name.isEmpty()) {
                        workflowalerts::showNoticeThenClose(
                            guard, QStringLiteral("未获取到您的单位主管信息,请重新登录或咨询资讯处!"));
                        return;
                    }
                    found(name);
                },
                fail);
        },
        fail, screen);
}

bool isOwnSupervisor(const QString& zhuguan) {
    // An empty name never counts, even when the username is empty too.
    return !zhuguan.isEmpty() && zhuguan == User::shared().username().value_or(QString());
}

void requestSupervisorForRows(ui::ViewController* screen, QWidget* reviewerRow, QWidget* pickButton,
                              std::function<void(const QString&)> found, std::function<void()> failed) {
    QPointer<QWidget> row(reviewerRow);
    QPointer<QWidget> button(pickButton);
    requestSupervisor(
        screen,
        [row, button, found](const QString& name) {
            found(name);
            // found runs in every case; only when the applicant is their own supervisor does the
            // row collapse and the button hide.
            if (!isOwnSupervisor(name))
                return;
            // A row already destroyed reaches collapse as null through the QPointer, and collapse
            // ignores it.
            formlayout::collapse(row, true);
            if (button)
                button->hide();
        },
        std::move(failed));
}

} // namespace formlookups
