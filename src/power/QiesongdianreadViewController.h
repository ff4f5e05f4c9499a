#pragma once

#include "power/FuheViewController.h"
#include "power/QiesongdianModel.h"
#include "ui/ViewController.h"

#include <QList>

#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class FormMaker;
class LabelRow;
class LabelTitleRow;
class RowMaker;
class TextFieldButtonRow;
} // namespace formkit
namespace ui {
class TableView;
}

// A whole power order, device by device and read only, sent on for signing ("存档送签") with a
// reviewer and a guardian picked from the order's candidates.
class QiesongdianreadViewController : public ui::ViewController, public fuheDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit QiesongdianreadViewController(QWidget* parent = nullptr);
    ~QiesongdianreadViewController() override;

    std::optional<QiesongdianData> qiesongdiandetailmodel;
    QString companyname;
    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");

    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> systemRow;
    std::shared_ptr<formkit::LabelRow> pdsnameRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setDuardianRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setfuheRow1;
    std::shared_ptr<formkit::LabelRow> jiangeRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow2;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // The six rows of each shown device, in order.
    const QList<std::shared_ptr<formkit::RowMaker>>& deviceRows() const { return deviceRows_; }
    ui::TableView* tableView() const { return tableView_; }

    // Whether the order still has an unfinished device by the hide rule: then it can only be read.
    static bool hidesSending(const QiesongdianData& order);
    // The handling note's row height for a text.
    static double descriptionHeight(const QString& description);

    void callDutyPhone(int device);
    void pickReviewer();
    void pickGuardian();
    void didPickFuhe(const QString& entry, const QString& flag) override;
    void checkAndConfirm();

protected:
    void viewDidLoad() override;

private:
    void makeRows();
    void configureFixedRows();
    QList<std::shared_ptr<formkit::RowMaker>> makeDeviceRows(int device, bool followed);
    void configurePersonRow(formkit::TextFieldButtonRow& row, const QString& title, bool guardian);
    void openPicker(bool guardian);
    void submitOrder();
    void submitFailed(qint64 code, const QString& message);
    void setSubmitEnabled(bool enabled);

    formkit::FormMaker* maker_ = nullptr;
    ui::TableView* tableView_ = nullptr;
    QList<std::shared_ptr<formkit::RowMaker>> deviceRows_;
};
