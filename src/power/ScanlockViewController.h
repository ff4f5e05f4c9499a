#pragma once

#include "power/LockServer.h"
#include "scan/ScanBaseViewController.h"

#include <QPointer>

#include <optional>

// The padlock QR scan of the handling form: the scanned text is looked up on the lock server, the
// lock's record becomes `currentLockdata`, the lock is checked against the order, and "CloseOpen"
// tells the form to offer its open and close buttons ("false") or, once an alert about the lock
// is acknowledged, to hide them again ("true"). The screen closes after a successful look-up.
class ScanlockViewController : public ScanBaseViewController {
    Q_OBJECT
public:
    static inline const QString notificationName = QStringLiteral("CloseOpen");
    static inline const QString valueKey = QStringLiteral("CloseOpenvalue");

    explicit ScanlockViewController(QWidget* parent = nullptr);

    QString keys;
    std::optional<QString> formmain;
    std::optional<QString> scanresult;
    QString url;
    // The sender of the "CloseOpen" notifications: the opener's token, so that only the form that
    // pushed this scanner takes them (this screen when none is given).
    QPointer<QObject> notificationSender;

    // The message of the first check the lock fails for this order, empty when it passes.
    static QString lockCheckFailure(const std::optional<Lockdata>& record,
                                    const std::optional<QString>& formmain,
                                    const std::optional<QString>& scanresult);

    void checkLockInfo(const LockResutdata& reply);

protected:
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override;

private:
    void post(const QString& value);
};
