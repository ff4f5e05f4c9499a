#pragma once

#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "hr/TrainingModel.h"
#include "ui/ViewController.h"

#include <memory>

namespace formkit {
class FormMaker;
}
namespace ui {
class TableView;
}

// "培训记录": one course entry as a read-only form, the company and course name over ten rows.
// The opener sets the rows' texts before the view loads.
class TrainingRecordsDetail : public ui::ViewController {
    Q_OBJECT
public:
    explicit TrainingRecordsDetail(QWidget* parent = nullptr);
    ~TrainingRecordsDetail() override;

    QList<Subprojectone> subprojects;
    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> begdateRow, begtimeRow, enddateRow, endtimeRow, classmodeRow,
        ifpassRow, trainclassRow, traintypeRow, volRow, lecturerRow;

    ui::TableView* tableView() const { return tableView_; }
    formkit::FormMaker* maker() const { return maker_; }

protected:
    void viewDidLoad() override;

private:
    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
};
