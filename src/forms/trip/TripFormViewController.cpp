/*
 * Builds the shared trip form. buildForm has the subclass set up its rows, clears every value row,
 * then lays the header, trip and reviewer rows into one section. A filed form is filled and made
 * read-only. A new form gets the counted reason text, the date pickers and two footer buttons. One
 * button checks the period and asks the subclass for a day count; the other runs the subclass's
 * checks and a confirmation before submitForm. Any completed date pick clears the counted rows.
 */
#include "forms/trip/TripFormViewController.h"

#include "core/ToastHelpers.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/SectionMaker.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"

#include <QPointer>

namespace {

// Character limit given to the counted-text setup of the reason row on a new form.
constexpr int kTripReasonLimit = 45;

} // namespace

// period creates the two date rows and calls clearDays after every completed pick, so the start
// and end rows below are taken from it rather than made here.
TripFormViewController::TripFormViewController(const QString& formName, QWidget* parent)
    : WorkflowFormViewController(formName, QStringLiteral("jiabanshenqing"), parent),
      period(this, std::make_shared<formkit::LabelRow>(), std::make_shared<formkit::LabelRow>(),
             [this] { clearDays(); }) {
    reasontextviewRow = std::make_shared<formkit::TextViewRow>();
    startdatetimeRow = period.startRow();
    enddatetimeRow = period.endRow();
    daysRow = std::make_shared<formkit::LabelRow>();
    jisuandaysRow = std::make_shared<formkit::ButtonFooter>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
}

TripFormViewController::~TripFormViewController() = default;

void TripFormViewController::buildForm() {
    startdatetimeRow->title = QStringLiteral("开始日期");
    enddatetimeRow->title = QStringLiteral("结束日期");
    setupTripRows();
    const QList<formkit::LabelRow*> values = valueRows();
    // The value rows, both date rows and jiangeRow start with no subtitle, so nothing shows until
    // a pick or a detail fill sets one.
    for (formkit::LabelRow* row :
         values + QList<formkit::LabelRow*>{startdatetimeRow.get(), enddatetimeRow.get(), jiangeRow.get()})
        row->subTitle = QString();
    noHighlight({values.begin(), values.end()});
    const QList<std::shared_ptr<formkit::RowMaker>> rows = tripRows();
    QList<formkit::RowMaker*> lined;
    for (const std::shared_ptr<formkit::RowMaker>& row : rows)
        lined.append(row.get());
    addBottomLines(lined);

    auto first = formkit::SectionMaker::make({companyNameRow, formNameRow, statelabelRow});
    first->append(rows);
    first->append({setfuheRow1, jiangeRow});
    auto second = formkit::SectionMaker::make();
    if (formType == FormType::detail) {
        fillDetailRows();
        // The read-only text is taken from what fillDetailRows put into the reason row, so the
        // fill has to run first.
        formrows::setupReadOnlyText(*reasontextviewRow, reasontextviewRow->text.value_or(QString()));
        showReadOnly();
        noHighlight({startdatetimeRow.get(), enddatetimeRow.get()});
        hideReviewerRows();
    } else {
        formrows::setupCountedText(*reasontextviewRow, this, kTripReasonLimit, reasonPlaceholder());
        setupNewFormRows();
        period.wireRows();
        // Both footer actions hold a QPointer, so a tap that arrives after the screen is gone does
        // nothing.
        QPointer<TripFormViewController> guard(this);
        formrows::setupCountAndFileFooters(
            *first, *second, jisuandaysRow, cundangsongqianRow,
            [guard] {
                if (guard)
                    guard->jisuandays();
            },
            [guard] {
                if (guard)
                    guard->validateAndConfirm();
            });
    }
    maker()->appendSections({first, second});
}

// A count made for other dates no longer holds.
void TripFormViewController::clearDays() {
    dayCounts_.forget();
    for (formkit::LabelRow* row : countRows())
        showValue(*row, QString());
}

void TripFormViewController::jisuandays() {
    // By default the failure comes from period.countFailure: empty start, then empty end, then the
    // order of the two.
    const QString failure = dayCountFailure();
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    requestDayCount();
}

void TripFormViewController::validateAndConfirm() {
    QPointer<TripFormViewController> guard(this);
    // In this class submitForm is reached only through the guarded callback handed to
    // confirmUnless with the first failing check's text.
    formsubmission::confirmUnless(this, checkFailure(), [guard] {
        if (guard)
            guard->submitForm();
    });
}

std::function<void(bool enabled)> TripFormViewController::footerLock() {
    QPointer<TripFormViewController> guard(this);
    // The returned function can outlive the screen, so it checks the guard before touching either
    // footer.
    return [guard](bool enabled) {
        if (guard)
            guard->setFootersEnabled({guard->jisuandaysRow.get(), guard->cundangsongqianRow.get()}, enabled);
    };
}

void TripFormViewController::showValue(formkit::LabelRow& row, const QString& value) {
    row.subTitle = value;
    row.update();
}
