#pragma once

#include "power/PowerOrderForm.h"

#include <QList>

#include <memory>
#include <optional>

namespace formkit {
class LabelRow;
class RowMaker;
} // namespace formkit

// A whole power order, device by device and read only, sent on for signing ("存档送签") with a
// reviewer and a guardian picked from the order's candidates.
class QiesongdianreadViewController : public PowerOrderForm {
    Q_OBJECT
public:
    explicit QiesongdianreadViewController(QWidget* parent = nullptr);
    ~QiesongdianreadViewController() override;

    std::shared_ptr<formkit::LabelRow> jiangeRow2;

    // The six rows of each shown device, in order.
    const QList<std::shared_ptr<formkit::RowMaker>>& deviceRows() const { return deviceRows_; }

    // Whether the order still has an unfinished device by the hide rule: then it can only be read.
    static bool hidesSending(const QiesongdianData& order);
    // The handling note's row height for a text, in a form of that width.
    static double descriptionHeight(const QString& description, double formWidth);

    void callDutyPhone(int device);
    void checkAndConfirm();

protected:
    void viewDidLoad() override;
    void submitOrder() override;

private:
    void configureFixedRows();
    QList<std::shared_ptr<formkit::RowMaker>> makeDeviceRows(int device, bool followed);

    QList<std::shared_ptr<formkit::RowMaker>> deviceRows_;
};
