#pragma once

#include "power/LockServer.h"
#include "power/PowerOrderForm.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class ImageRow;
class LabelButtonMoreRow;
class LabelButtonRow;
class LabelRow;
class TextViewRow;
} // namespace formkit
class PadlockExchange;
class PhotoUploader;

// The handling form of one device of a power order: the device's data, the phone call of a restore
// order, the padlock (scan, open, close) of a device with `lockout` "2", the photo and its upload,
// the handling note, the reviewer and guardian of the order's last open device, and "存档送签".
class QiesongdianSendViewController : public PowerOrderForm {
    Q_OBJECT
public:
    explicit QiesongdianSendViewController(QWidget* parent = nullptr);
    ~QiesongdianSendViewController() override;

    // Handed over by the device scan (with the order and its kind).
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
    QString strNowTime;
    bool islocksan = false;

    std::shared_ptr<formkit::LabelRow> pnameRow;
    std::shared_ptr<formkit::LabelRow> sbnameRow;
    std::shared_ptr<formkit::LabelButtonRow> beizhuRow;
    std::shared_ptr<formkit::TextViewRow> descriptiontextviewRow;
    std::shared_ptr<formkit::LabelButtonMoreRow> lockgsButtonRow;
    std::shared_ptr<formkit::ImageRow> imageRow;
    std::shared_ptr<formkit::ButtonFooter> upimageRow;

    PadlockExchange* exchange() const { return exchange_; }
    PhotoUploader* photo() const { return photo_; }

    // The padlock state as the checks read it.
    int replyLockState() const;

    void callDutyPhone();
    void openLock();
    void closeLock();
    void scanLock();
    void photoButtonTapped();
    void checkAndConfirm();
    // The first check that fails, empty when all pass.
    QString checkFailure() const;

protected:
    void viewDidLoad() override;
    void submitOrder() override;
    bool mayPick() override { return callFirstGate(); }

private:
    void makeRows();
    void configureRows();
    bool callFirstGate();
    bool batteryTooLow() const;
    // Whether the padlock is known to be open (1) or closed (0).
    bool padlockKnownIn(int state) const;
    void moveLock(bool open);
    void setLockButtonsShown(bool shown);
    void notificationAction(const QString& value);
    void descriptionChanged(const QString& text);
    void setFooterButtonsEnabled(bool enabled);
    void submitSucceeded(const QiesongdianReturnDataModel& reply);
    void submitFailed(qint64 code, const QString& message);
    void sendWorkReport();
    LockRecordReport lockRecordReport(const QString& state, int power) const;

    PadlockExchange* exchange_ = nullptr;
    PhotoUploader* photo_ = nullptr;
    // The sender the padlock scanner pushed by the latest lock scan posts "CloseOpen" with.
    QPointer<QObject> lockScanTicket_;
};
