#pragma once

#include "hr/QueryViewController.h"
#include "hr/SalaryModel.h"

// The older "薪资查询": salary or a bonus statement by year and month; the result rows are fixed
// labels that only a failure writes to.
class SalaryViewController : public QueryViewController {
    Q_OBJECT
public:
    explicit SalaryViewController(QWidget* parent = nullptr);

    QString bytype() const { return bytype_; }
    const QList<QuerySalary>& querySalary() const { return querySalary_; }
    ui::Label* valueLabel(const QString& name) const;

    void onRadioButton(ui::Button* button) override;
    void submit() override;

protected:
    void viewDidLoad() override;
    QWidget* makeResultView() override;

private:
    QString bytype_;
    QList<QuerySalary> querySalary_;
    QList<ui::Label*> valueLabels_;
};
