#pragma once

#include "approvers/PickerDelegates.h"
#include "forms/common/LatestLookup.h"
#include "forms/common/ReviewerChain.h"
#include "forms/leave/QingjiaModel.h"
#include "forms/leave/TypeViewController.h"
#include "ui/ViewController.h"

#include <QPointer>
#include <array>
#include <memory>

class CountedTextView;
class KeyboardLift;
namespace ui {
class Button;
class ContentScrollView;
class Label;
class TextField;
class TextView;
} // namespace ui

// The leave form ("请假单", `formmain` "0") and the official-outing form ("公出单", any other
// `formmain`): a new form (create) or a filed one shown read-only (detail). Up to six leave lines,
// each with its start, end, type and the hours the server computes; the agent and the reviewers
// from the frequently used lists; the reason; checks in a fixed order, then the create request.
class QingjiaShenqingViewController : public ui::ViewController,
                                      public changyongDelegate,
                                      public changyongagentDelegate,
                                      public typeDelegate {
    Q_OBJECT
public:
    enum class FormType { create, huiban, detail };
    static constexpr int kMaxLines = 6;
    static constexpr int maxNumber = 30;
    // The part of the reason row, below its top, that stays above the keyboard.
    static constexpr int viewh = 60;

    explicit QingjiaShenqingViewController(QWidget* parent = nullptr);
    ~QingjiaShenqingViewController() override;

    FormType formType = FormType::create;
    QString formmain = QStringLiteral("0");
    std::optional<QingjiaData> qingjiadetailmodel;

    // One leave line: its fields and what its pickers stored.
    struct LeaveLine {
        QPointer<QWidget> view;
        QPointer<ui::TextField> starttimetextfield;
        QPointer<ui::TextField> endtimetextfield;
        QPointer<ui::TextField> qingjiatypetextfield;
        QPointer<ui::TextField> hourstextfield;
        QPointer<ui::Button> starttimebutton;
        QPointer<ui::Button> endtimebutton;
        QPointer<ui::Button> selectqingjiatypebutton;
        QString fdate, ftime, tdate, ttime;
    };

    // State the tests and the other steps read.
    int steppervalued = 1;
    QString flag = QStringLiteral("01");
    QString typeflag = QStringLiteral("01");
    QString zhuguan;
    QString companyname;
    QString agentmancompany;
    QStringList selectednumbersagent;
    ReviewerChain reviewers;
    QString cancelAbsence = QStringLiteral("0");
    QString startTimeymd, endTimeymd, startTime, endTime, type, hourscollection;
    QList<JisuanshishuData> jisuanshishudata;

    const LeaveLine& line(int index) const { return lines_[size_t(index)]; }

    // Outlets.
    QPointer<ui::Label> companylable, frmnamelabel, frmstatelabel, steppervaluelabel, qingjiashiyoulabel;
    QPointer<ui::Label> placeHolderLabel, maxLengthNum;
    QPointer<ui::TextField> agentmantextfield, hourstotal, fuherenyuantextfield;
    QPointer<ui::TextView> qingjiashiyoutextview;
    QPointer<ui::Button> selectagentmanbutton, deleteagentmanbutton, addstepqjbutton, deletestepqjbutton;
    QPointer<ui::Button> jisuanshishuqjbutton, jisuanshishugcbutton, selectqingjiashiyoubutton,
        xiaojiacheckbutton;
    QPointer<ui::Button> selectfuherenyuanbutton, deletefuherenyuanbutton, cundangsongqianbutton;
    QPointer<QWidget> xiaojiaview, setmanagerview, cundangsongqianview, jisuanshishuview, jisuanshishuqjview;

    // Actions.
    void changetimelineAction(ui::Button* sender);
    void selectdate(ui::Button* sender);
    void setreason();
    void jisuanshishu();
    void checkButton();
    void setagentman();
    void deleteagent();
    void setfuherenyuan();
    void deletefuherenyuan();
    void cundangsongqian();
    void dismissKeyboard();

    // "1" while the reason is being edited, else empty.
    QString jiaodian() const;
    // How far the form is moved up for the keyboard (0 or negative).
    int keyboardShift() const;

    // What the pickers hand back.
    void didPickChangyong(const QStringList& names) override;
    void didPickChangyongagent(const QStringList& agent) override;
    void didPickType(const QString& value, const QString& pageflag) override;
    void datePicked(const QDate& date);
    void timePicked(const QString& time);
    void timeCancelled();
    void reasonPicked(const QString& reason);
    void typePicked(const QString& value);

    // "yyyy/MM/dd HH:mm"; invalid when the text is not in that form.
    static QDateTime dateFromText(const QString& text);

protected:
    void viewDidLoad() override;

private:
    void buildViews();
    QWidget* buildLine(int index);
    void setupViewsForMode();
    void fillFromDetailModel();
    void layoutLines(int count);
    void requestDeptManager();
    void requestCompanyFormName();
    void clearHoursOf(int index);
    void clearTotalHours();
    // The order check of lines 1 … steppervalued; builds the line lists. With `withHours` the hours
    // fields are checked and collected too. Empty text when every line passes.
    QString checkLines(bool withHours);
    QingjiaCreateValues currentValues() const;
    void submitLeaveForm();
    void lockButtons(bool locked);
    QList<ui::Button*> actionButtons() const;
    void resignFields();

    ui::ContentScrollView* scrollview_ = nullptr;
    QWidget* lineCountView_ = nullptr; // the add and remove line buttons
    std::array<LeaveLine, kMaxLines> lines_;
    LatestLookup hourCounts_;
    std::unique_ptr<CountedTextView> reasonText_; // a new form's reason
    KeyboardLift* keyboard_ = nullptr;
};
