#pragma once

#include <QString>

#include <functional>

class QWidget;
namespace ui {
class ViewController;
}

// The two look-ups every workflow fill-in screen makes when it opens. A failure, or an answer
// without the name, shows a "提示" alert whose "确定" closes the screen.
namespace formlookups {

// The supervisor's name: the first non-empty piece of the looked-up text split at "/"; empty
// when there is none (a text of slashes only counts as no supervisor).
QString supervisorName(const QString& domainzg);

// "/common/getfromName" with the user's jobnumber, dept and ou1 and the form's table name, without
// a busy indicator. `found` gets the non-empty company name.
void requestCompanyName(ui::ViewController* screen, const QString& tableName,
                        std::function<void(const QString& companyname)> found);
// The same for a screen that shows the form's name too: an answer without either name shows the
// alert; `found` gets both, non-empty.
void requestCompanyAndFormName(ui::ViewController* screen, const QString& tableName,
                               std::function<void(const QString& companyname, const QString& frmname)> found);

// "/common/getDeptManager" with the user's name, under the busy indicator. `found` gets the
// supervisor's name (never empty); `failed` runs before the alert of a failed request.
void requestSupervisor(ui::ViewController* screen, std::function<void(const QString& zhuguan)> found,
                       std::function<void()> failed = {});

// Whether the applicant is their own unit supervisor.
bool isOwnSupervisor(const QString& zhuguan);

// The supervisor look-up of a form laid out as rows: for an applicant who is their own supervisor
// the reviewer row collapses and its pick button hides, after `found` has the name.
void requestSupervisorForRows(ui::ViewController* screen, QWidget* reviewerRow, QWidget* pickButton,
                              std::function<void(const QString& zhuguan)> found,
                              std::function<void()> failed);

} // namespace formlookups
