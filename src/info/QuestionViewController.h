#pragma once

#include "info/NoticeListViewController.h"
#include "info/NoticeModel.h"

// "问卷调查": the questionnaires; each opens its web form with the user's name, company and unit
// added. The scan button opens the general QR scanner.
class QuestionViewController : public NoticeListViewController {
    Q_OBJECT
public:
    explicit QuestionViewController(QWidget* parent = nullptr);

    const QList<Question>& questions() const { return questions_; }
    // `url1` with the user's name, company and unit added to its query, each value encoded.
    static QString questionnaireAddress(const Question& question);
    void generalScanStyle();

    int numberOfRows(ui::TableView&, int) override { return int(questions_.size()); }

protected:
    void viewDidLoad() override;
    QString screenTitle() const override { return QStringLiteral("问卷调查"); }
    bool sendRequest(ui::HttpSequence& sequence) override;
    Entry entryAt(int row) const override;
    QString addressAt(int row) const override;

private:
    QList<Question> questions_;
};
