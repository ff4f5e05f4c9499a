/*
 * Looks up the sample records for each scanned code, for the stage in keys, and on success
 * replaces the scanner with that stage's form. awaitAnswer is called before each request, and
 * answerHandled is called once the reply is dealt with, whether it brought records or a failure
 * toast.
 */
#include "scan/ScanSampelViewController.h"

#include "core/ToastHelpers.h"
#include "scan/SampleStages.h"
#include "ui/NavigationController.h"

#include <QPointer>

ScanSampelViewController::ScanSampelViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void ScanSampelViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    for (const ui::ScanCodeResult& result : results) {
        // Codes that were not read as text are skipped, and each readable code starts its own
        // look-up.
        if (!result.text)
            continue;
        qCDebug(lcSampling) << "二维码内容" << *result.text;
        lookUp(*result.text);
    }
}

// A reply that comes after the scanner has gone is dropped.
void ScanSampelViewController::lookUp(const QString& code) {
    QPointer<ScanSampelViewController> self(this);
    awaitAnswer();
    requestCheckQYJLForDutyMan(
        keys, code,
        [self](const QList<SampleData>& records) {
            if (!self)
                return;
            self->openStageForm(records);
            self->answerHandled();
        },
        [self](qint64, const QString& message) {
            if (!self)
                return;
            showToast(self, message);
            self->answerHandled();
        },
        this);
}

// The stage's form takes the scanner's place on its stack.
void ScanSampelViewController::openStageForm(const QList<SampleData>& records) {
    // The records are stored and the notice is posted even when, below, no form ends up pushed.
    samplestage::recordLookUp(records, this);
    ui::NavigationController* stack = navigationController();
    if (!stack || !closeScreen(true))
        return;
    if (ui::ViewController* form = samplestage::makeForm(keys, records))
        stack->push(form, true);
}
