#pragma once

#include "power/FuheViewController.h"
#include "power/LockServer.h"
#include "power/QiesongdianModel.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class FormMaker;
class ImageRow;
class LabelButtonMoreRow;
class LabelButtonRow;
class LabelRow;
class LabelTitleRow;
class TextFieldButtonRow;
class TextViewRow;
} // namespace formkit
namespace ui {
class TableView;
}
class PadlockExchange;
class PhotoUploader;

// The handling form of one device of a power order: the device's data, the phone call of a restore
// order, the padlock (scan, open, close) of a device with `lockout` "2", the photo and its upload,
// the handling note, the reviewer and guardian of the order's last open device, and "存档送签".
class QiesongdianSendViewController : public ui::ViewController, public fuheDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit QiesongdianSendViewController(QWidget* parent = nullptr);
    ~QiesongdianSendViewController() override;

    // Handed over by the device scan.
    std::optional<QiesongdianData> qiesongdiandetailmodel;
    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");
    QString system;
    QString pdsname;
    QString pname;
    QString sbname;
    QString sbno;
    QString beizhu;
    QString lockout;
    QString dutyman;
    QString number;
    bool islastsb = false;
    QString qsdurlname;
    QString scanresult;

    // Kept by the form.
    QString companyname;
    QString strNowTime;
    bool islocksan = false;

    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> systemRow;
    std::shared_ptr<formkit::LabelRow> pdsnameRow;
    std::shared_ptr<formkit::LabelRow> pnameRow;
    std::shared_ptr<formkit::LabelRow> sbnameRow;
    std::shared_ptr<formkit::LabelButtonRow> beizhuRow;
    std::shared_ptr<formkit::TextViewRow> descriptiontextviewRow;
    std::shared_ptr<formkit::LabelButtonMoreRow> lockgsButtonRow;
    std::shared_ptr<formkit::ImageRow> imageRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setfuheRow1;
    std::shared_ptr<formkit::TextFieldButtonRow> setDuardianRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow;
    std::shared_ptr<formkit::ButtonFooter> upimageRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    PadlockExchange* exchange() const { return exchange_; }
    PhotoUploader* photo() const { return photo_; }
    ui::TableView* tableView() const { return tableView_; }

    // The padlock state as the checks read it.
    int replyLockState() const;

    void callDutyPhone();
    void openLock();
    void closeLock();
    void scanLock();
    void photoButtonTapped();
    void pickReviewer();
    void pickGuardian();
    void didPickFuhe(const QString& entry, const QString& flag) override;
    void checkAndConfirm();
    // The first check that fails, empty when all pass.
    QString checkFailure() const;

protected:
    void viewDidLoad() override;

private:
    void makeRows();
    void configureRows();
    void styleFooter(formkit::ButtonFooter& footer, const QString& title);
    bool callFirstGate();
    bool batteryTooLow() const;
    void openPicker(bool guardian);
    void setLockButtonsShown(bool shown);
    void notificationAction(const QString& value);
    void descriptionChanged(const QString& text);
    void setFooterButtonsEnabled(bool enabled);
    void submitOrder();
    void submitSucceeded(const QiesongdianReturnDataModel& reply);
    void submitFailed(qint64 code, const QString& message);
    void sendWorkReport();
    LockRecordReport lockRecordReport(const QString& state, int power) const;
    QString frmno() const;

    formkit::FormMaker* maker_ = nullptr;
    ui::TableView* tableView_ = nullptr;
    PadlockExchange* exchange_ = nullptr;
    PhotoUploader* photo_ = nullptr;
    // The sender the padlock scanner pushed by the latest lock scan posts "CloseOpen" with.
    QPointer<QObject> lockScanTicket_;
};
