#pragma once

#include "pallet/ZhanbanModel.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class FormMaker;
class ImageRow;
class LabelRow;
class LabelTitleRow;
class TextFieldRow;
} // namespace formkit
namespace ui {
class TableView;
}
class PhotoUploader;

// A pallet record: a new one filled in and filed (create), or a filed one shown read-only
// (detail). The customer is looked up by its code, the plate comes from the plate-number picker,
// and a damaged quantity above 0 needs an uploaded photo.
class ZhanbanShenqingViewController : public ui::ViewController {
    Q_OBJECT
public:
    enum class FormType { create, detail };
    inline static const QString tableName = QStringLiteral("PalletManage");

    explicit ZhanbanShenqingViewController(QWidget* parent = nullptr);
    ~ZhanbanShenqingViewController() override;

    std::optional<ZhanbanData> zhanbandetailmodel;
    FormType formType = FormType::create;
    QString companyname;
    QString frmname;

    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> specificationRow;
    std::shared_ptr<formkit::LabelRow> entryDateRow;
    std::shared_ptr<formkit::LabelRow> entryPersonRow;
    std::shared_ptr<formkit::LabelRow> customerCodeRow;
    std::shared_ptr<formkit::LabelRow> customerNameRow;
    std::shared_ptr<formkit::LabelRow> plateNumberRow;
    std::shared_ptr<formkit::TextFieldRow> useCountRow;
    std::shared_ptr<formkit::TextFieldRow> qualifiedCountRow;
    std::shared_ptr<formkit::TextFieldRow> damagedCountRow;
    std::shared_ptr<formkit::TextFieldRow> rejectedCountRow;
    std::shared_ptr<formkit::ImageRow> imageRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow;
    std::shared_ptr<formkit::ButtonFooter> upimageRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // Runs once the server has filed the new record, before its number is shown.
    std::function<void()> recordFiled;

    ui::TableView* tableView() const { return tableView_; }
    PhotoUploader* photo() const { return photo_; }
    QString imageurl() const;
    QString filepath() const;

    void inputCustomerCode();
    void selectCustomerName();
    void openPlateNumberPicker();
    void checkAndConfirm();
    // The toast of the first failing check, or empty text when every check passes.
    QString checkFailure() const;
    // Whether a damaged quantity (digits only) is above 0; a number too long to read counts as
    // above 0.
    static bool isAboveZero(const QString& digits);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void makeRows();
    void setupRows();
    void setupCreateMode();
    void setupDetailMode();
    void fillRowsFromRecord();
    void requestFormHeader();
    void lookUpCustomer(const QString& code);
    void handlePlateNumber(const QString& plate);
    ZhanbanCreateValues currentValues() const;
    void submitRecord();
    void setFootersEnabled(bool enabled);

    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
    PhotoUploader* photo_ = nullptr;
    ui::HttpHandle customerRequest_;
};
