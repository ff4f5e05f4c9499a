#include "scan/ScanSampelViewController.h"

#include "core/ToastHelpers.h"
#include "scan/SampleStages.h"
#include "ui/NavigationController.h"

#include <QPointer>

ScanSampelViewController::ScanSampelViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void ScanSampelViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    for (const ui::ScanCodeResult& result : results) {
        if (!result.text)
            continue;
        qCDebug(lcSampling) << "二维码内容" << *result.text;
        lookUp(*result.text);
    }
}

// A reply that comes after the scanner has gone is dropped.
void ScanSampelViewController::lookUp(const QString& code) {
    QPointer<ScanSampelViewController> self(this);
    requestCheckQYJLForDutyMan(
        keys, code,
        [self](const QList<SampleData>& records) {
            if (!self)
                return;
            samplestage::recordLookUp(records, self);
            ui::NavigationController* stack = self->navigationController();
            if (!stack || !self->closeScreen(true))
                return;
            if (ui::ViewController* form = samplestage::makeForm(self->keys, records))
                stack->push(form, true);
        },
        [self](qint64, const QString& message) {
            if (self)
                showToast(self, message);
        },
        this);
}
