#pragma once

#include "forms/trip/ChuchaiModel.h"
#include "forms/trip/TripFormViewController.h"

// "出差单" on the form kit: a new business-trip form (create) with reason and place, the start and
// end date-time, the days the server counts, a deputy registered at once and the reviewers; or a
// filed form shown read-only (detail).
class ChuchaiSendViewController : public TripFormViewController, public changyongagentDelegate {
    Q_OBJECT
public:
    explicit ChuchaiSendViewController(QWidget* parent = nullptr);
    ~ChuchaiSendViewController() override;

    std::optional<ChuchaiData> chuchaidetailmodel;
    // The deputy as the picker handed it: [name, company].
    QStringList selectednumbersagent;
    QString agentmancompany;
    QList<JisuandaysData> jisuandaysdata;

    std::shared_ptr<formkit::TextViewRow> addresstextviewRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setagentmanRow;

    // Actions.
    void openAgentPicker();
    void clearAgent();
    void didPickChangyongagent(const QStringList& nameAndCompany) override;

    QString checkFailure() const override;

protected:
    std::optional<QString> shownFormNumber() const override;
    QString newFormTitle() const override { return QStringLiteral("填写出差单"); }
    QList<std::shared_ptr<formkit::RowMaker>> tripRows() const override;
    QList<formkit::LabelRow*> valueRows() const override { return {daysRow.get()}; }
    void setupTripRows() override;
    QString reasonPlaceholder() const override { return QStringLiteral("请输入出差事由"); }
    void fillDetailRows() override;
    void showReadOnly() override;
    void setupNewFormRows() override;
    void requestDayCount() override;
    void submitForm() override;

private:
    ChuchaiCreateValues currentValues() const;
};
