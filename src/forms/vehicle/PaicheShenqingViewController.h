#pragma once

#include "approvers/PickerDelegates.h"
#include "forms/common/ReviewerChain.h"
#include "forms/vehicle/PaicheModel.h"
#include "ui/ContentScrollView.h"
#include "ui/ViewController.h"

#include <QDateTime>
#include <QPointer>

#include <array>
#include <memory>

class CountedTextView;
class KeyboardLift;
namespace ui {
class Button;
class Label;
class TextField;
class TextView;
struct DateComponents;
} // namespace ui

// The official vehicle dispatch form ("公务派车单"): a new form (create) or a filed one shown
// read-only (detail). The applicant gives the reason, the start and end time, pick-up and/or
// drop-off with both addresses, the passengers, the matters handed over and the reviewers, whose
// last must be the unit supervisor; the form then goes to the server with the user's password.
class PaicheShenqingViewController : public ui::ViewController, public changyongDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };
    static constexpr int maxNumber = 45;
    static constexpr int viewh = 90;

    explicit PaicheShenqingViewController(QWidget* parent = nullptr);
    ~PaicheShenqingViewController() override;

    FormType formType = FormType::create;
    std::optional<PaicheData> paichedetailmodel;
    ReviewerChain reviewers;
    QString flag = QStringLiteral("1");
    QString lyr, s, f, lyr2, s2, f2;
    bool bingchecheckvae = false;
    QString zhuguan;
    QString companyname, frmname;

    // Outlets.
    QPointer<ui::ContentScrollView> scorllview;
    QPointer<QWidget> viewbg;
    QPointer<QWidget> statusview, applyreasionsview, startdatetimeview, enddatetimeview, paichefangshiview,
        addressview, chengcherenyuanview, jiaobanshixiangview, jiashiyuanview, chehaoview, shedingzhuguanview,
        cundangsongqianview;
    QPointer<ui::Label> company, formname, status;
    QPointer<ui::TextView> applyResions, chengcherenyuan, jiaobanshixiang;
    QPointer<ui::TextField> startdatetime, enddatetime, jierenaddress, songrenaddress, jiashiyuan, chehao,
        fuherenyuan;
    QPointer<ui::Button> startdatetimebutton, enddatetimebutton, jierencheck, songrencheck, bingchecheck,
        shedingzhuguan, cundangsongqian, deletefuherenyuan;

    // Actions.
    void checkButton();
    void checkButtons();
    void bingchecheckButton();
    void selectstartdatetime();
    void selectenddatetime();
    void setfuherenyuan();
    void deletefuherenyuanAction();
    void cundangsongqianAction();
    void dismissKeyboard();
    void didPickChangyong(const QStringList& names) override;
    void applyPickedDate(const ui::DateComponents& parts);

    // The toast of the first failing check, or empty text when every check passes; `jieren` gets
    // the trip kinds ("接人,送人", "接人" or "送人").
    QString checkFailure(QString* jieren = nullptr) const;
    // "yyyy/MM/dd HH:mm"; invalid when the text is not in that form.
    static QDateTime dateFromText(const QString& text);

    // Which text box is being edited: "1" reason, "2" passengers, "3" matters, empty for none.
    QString jiaodian() const;
    // How far the content is moved up for the keyboard (0 or negative).
    int keyboardShift() const;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildViews();
    QWidget* buildTextBlock(const QString& title, QPointer<ui::TextView>& view, const QString& focus,
                            bool keptAboveKeyboard);
    void prepareLayout();
    void fillFromDetailModel();
    void anchorAbovePassengers(ui::Button* check, int offset);
    void centreDetailTexts();
    void centreText(ui::TextView* view);
    void loadFormName();
    void loadSupervisor();
    void showDateTimePicker();
    void resignAllInputs();
    PaicheCreateValues currentValues(const QString& jieren) const;
    void submitPaiche(const QString& jieren);
    void setSubmitEnabled(bool enabled);

    std::array<std::unique_ptr<CountedTextView>, 3> countedTexts_;
    KeyboardLift* keyboard_ = nullptr;
};
