#pragma once

#include "ui/DateWheel.h"
#include "ui/RunLoop.h"
#include "ui/ViewController.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// The shape the HR query screens share: the employee number, a date field that opens date wheels
// instead of the keyboard, a row of type buttons, the query button and the result below. A
// successful reply holds the query button for three seconds ("3s", "2s", "1s"); nothing is sent on
// the first day of a month.
class QueryViewController : public ui::ViewController {
    Q_OBJECT
public:
    static constexpr double panelRowHeight = 44;

    QueryViewController(const QString& title, const QStringList& typeTitles, QWidget* parent = nullptr);
    ~QueryViewController() override;

    ui::TextField* empnotext() const { return empnotext_; }
    ui::TextField* selectdateym() const { return selectdateym_; }
    ui::Label* yearMonthLabel() const { return yearMonthLabel_; }
    QWidget* yearMonthView() const { return yearMonthView_; }
    ui::Button* salaryQuery() const { return salaryQuery_; }
    ui::Button* typeButton(const QString& title) const;
    std::optional<QString> RText() const { return RText_; }
    int count() const { return count_; }

    // The actions of the type buttons and the query button.
    virtual void onRadioButton(ui::Button* button);
    virtual void submit() = 0;
    // Ends the editing in the screen: the keyboard of the employee number closes.
    void dismissKeyboard();

    // Today's year and month, and the month before (for January, December of the year before).
    static int currentYear();
    static QString currentYearText();
    static QString previousMonthText();
    static QString yearMonthText(int year, int month);
    // The first day of the month, the bound of a date sheet.
    static QDateTime monthStart(int year, int month = 1);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void safeAreaInsetsDidChange() override;
    void touchesBegan(QWidget* hit, const QPoint& pos, int tapCount) override;

    // The view under the panel that shows the result; made once when the view loads.
    virtual QWidget* makeResultView() = 0;
    // Extra rows of the panel, added under the date row (before the type buttons).
    QVBoxLayout* panelLayout() const { return panelLayout_; }
    QWidget* addFieldRow(const QString& caption, ui::TextField* field, ui::Label** captionLabel = nullptr);
    void relayout();

    // A date field answers its taps with `open` instead of the keyboard, and takes no typing.
    void makeDateField(ui::TextField* field, std::function<void()> open);
    // The date wheels over the screen; "确定" reports the chosen parts.
    void presentDateSheet(ui::DateWheel::Mode mode, const QDateTime& earliest, const QDateTime& latest,
                          std::function<void(const ui::DateComponents&)> picked,
                          const QStringList& customValues = {}, const QString& preselected = {});

    void resignFields();
    bool isFirstDayOfMonth() const;
    void showBusy();
    void hideBusy();
    void startCountdown();
    void desCode();
    void selectTypeButton(const QString& title);

private:
    void arrangeTypeButtons(int width);

    QString screenTitle_;
    QStringList typeTitles_;
    QWidget* panel_ = nullptr;
    QVBoxLayout* panelLayout_ = nullptr;
    ui::TextField* empnotext_ = nullptr;
    ui::TextField* selectdateym_ = nullptr;
    ui::Label* yearMonthLabel_ = nullptr;
    QWidget* yearMonthView_ = nullptr;
    QWidget* typesView_ = nullptr;
    QList<ui::Button*> typeButtons_;
    ui::Button* salaryQuery_ = nullptr;
    QWidget* resultView_ = nullptr;
    std::optional<QString> RText_;
    ui::RunLoop::TimerId time_ = 0;
    int count_ = 3;
};
