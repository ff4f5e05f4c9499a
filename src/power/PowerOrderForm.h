#pragma once

#include "power/FuheViewController.h"
#include "power/QiesongdianModel.h"
#include "ui/ViewController.h"

#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class FormMaker;
class LabelRow;
class LabelTitleRow;
class TextFieldButtonRow;
} // namespace formkit
namespace ui {
class TableView;
}

// What the two forms of a power order share: the device form of one device and the read-and-sign
// screen of the whole order. Both are a form over a white table headed by the company and the order
// kind, pick the order's reviewer and guardian, and end with "存档送签".
class PowerOrderForm : public ui::ViewController, public fuheDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    ~PowerOrderForm() override;

    std::optional<QiesongdianData> qiesongdiandetailmodel;
    FormType formType = FormType::create;
    // "1" power cut order, "2" power restore order.
    QString formmain = QStringLiteral("1");
    QString companyname;

    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> systemRow;
    std::shared_ptr<formkit::LabelRow> pdsnameRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setfuheRow1;
    std::shared_ptr<formkit::TextFieldButtonRow> setDuardianRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    ui::TableView* tableView() const { return tableView_; }

    void pickReviewer();
    void pickGuardian();
    void didPickFuhe(const QString& entry, const QString& flag) override;

protected:
    explicit PowerOrderForm(QWidget* parent = nullptr);

    // Title (the order number), back title, white view, the table with its form and the company
    // look-up, whose name the company row then shows.
    void setUpForm();
    // The company and order-kind rows and the system and distribution room titles.
    void configureHeadRows(const QString& system, const QString& pdsname);
    // A reviewer or guardian row: 40 high, a field that is not typed into, a hidden clear button and
    // a pick button.
    void configurePersonRow(formkit::TextFieldButtonRow& row, const QString& title, bool guardian);
    void styleFooter(formkit::ButtonFooter& footer, const QString& title);
    // Shows the table once its sections are in the form.
    void showForm();
    formkit::FormMaker* maker() const { return maker_; }

    // Calls the number that ends a remark of three "-"-separated parts; answers whether the call was
    // started. Any other remark says so in a toast; a number that is no valid address does nothing.
    bool callNumberIn(const QString& remark);
    // The first failed check of the picked people: `required` when the order needs both.
    QString personCheck(bool required) const;
    // Shows `failure`, or asks for confirmation and then submits.
    void confirmUnless(const QString& failure);
    virtual void submitOrder() = 0;
    // A failed submission: the busy indicator goes, the buttons come back (already done by the
    // caller), code 9 leads to sign-in, any other code shows its message.
    void showSubmitFailure(qint64 code, const QString& message);
    // Whether the pickers may open now.
    virtual bool mayPick() { return true; }

    QString frmno() const;

private:
    void openPicker(bool guardian);

    formkit::FormMaker* maker_ = nullptr;
    ui::TableView* tableView_ = nullptr;
};
