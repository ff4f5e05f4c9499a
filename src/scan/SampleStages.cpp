/*
 * Turns the records of a successful look-up into the next screen. recordLookUp stores them as the
 * shared current list and posts the "CloseOpen" notice. makeForm then builds the stage's form with
 * its own copy of the records; the QR scanner calls recordLookUp before makeForm.
 */
#include "scan/SampleStages.h"

#include "scan/centerViewController.h"
#include "scan/jieshouViewController.h"
#include "scan/quyangViewController.h"
#include "ui/NotificationCenter.h"

namespace samplestage {

ui::ViewController* makeForm(const QString& key, const QList<SampleData>& records) {
    ui::ViewController* form = nullptr;
    if (key == sampling) {
        auto* quyang = new quyangViewController;
        quyang->quyangdetailmodel = records;
        form = quyang;
    } else if (key == confirmation) {
        auto* center = new centerViewController;
        center->centerdetailmodel = records;
        form = center;
    } else if (key == receiving) {
        auto* jieshou = new jieshouViewController;
        jieshou->jieshoudetailmodel = records;
        form = jieshou;
    }
    // An unknown key leaves form null, so no setting is made and the caller gets null and pushes
    // nothing.
    if (form)
        form->setHidesBottomBarWhenPushed(true);
    return form;
}

void recordLookUp(const QList<SampleData>& records, QObject* sender) {
    currentSampledata() = records;
    ui::NotificationCenter::post(
        QStringLiteral("CloseOpen"), sender,
        QMap<QString, QString>{{QStringLiteral("CloseOpenvalue"), QStringLiteral("false")}});
}

} // namespace samplestage
