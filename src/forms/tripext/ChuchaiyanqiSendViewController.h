#pragma once

#include "forms/trip/TripFormViewController.h"
#include "forms/tripext/ChuchaiyanqiModel.h"
#include "forms/tripext/CostcenterccyqViewController.h"

// "出差延期单" on the form kit: a new extension (create) of an earlier business trip picked from
// the server's list, with the reason, the start and end date-time, and the extension days and new
// total the server counts; or a filed extension shown read-only (detail).
class ChuchaiyanqiSendViewController : public TripFormViewController, public costcengterDelegate2 {
    Q_OBJECT
public:
    explicit ChuchaiyanqiSendViewController(QWidget* parent = nullptr);
    ~ChuchaiyanqiSendViewController() override;

    std::optional<ChuchaiyanqiData> chuchaiyanqidetailmodel;
    QList<JisuandaysData2> jisuandaysdata2;

    std::shared_ptr<formkit::TextFieldButtonRow> costcenterRow;
    std::shared_ptr<formkit::LabelRow> ccrqRow;
    std::shared_ptr<formkit::LabelRow> ccdaysRow;
    std::shared_ptr<formkit::LabelRow> addresstextviewRow;
    std::shared_ptr<formkit::LabelRow> zdaysRow;

    // Actions.
    void openEarlierTripPicker();
    void didPickCostcenterccyq(const QString& frmno, const QString& totaldays, const QString& place,
                               const QString& dates) override;

    QString checkFailure() const override;

protected:
    std::optional<QString> shownFormNumber() const override;
    QString newFormTitle() const override { return QStringLiteral("填写出差延期单"); }
    QList<std::shared_ptr<formkit::RowMaker>> tripRows() const override;
    QList<formkit::LabelRow*> valueRows() const override;
    void setupTripRows() override;
    QString reasonPlaceholder() const override { return QStringLiteral("请输入延期事由"); }
    void fillDetailRows() override;
    void showReadOnly() override;
    QString dayCountFailure() const override;
    void requestDayCount() override;
    QList<formkit::LabelRow*> countRows() const override { return {daysRow.get(), zdaysRow.get()}; }
    void submitForm() override;

private:
    ChuchaiyanqiCreateValues currentValues() const;
};
