/*
 * Builds the training detail form. The constructor creates every row object up front, so the
 * opener can write texts into them before the view loads. viewDidLoad then styles the rows, gives
 * them captions and hairlines, and hands them as one section to a FormMaker that drives a plain,
 * separator-less table view.
 */
#include "hr/TrainingRecordsDetail.h"

#include "core/SharedScreens.h"
#include "formkit/FormMaker.h"
#include "formkit/SectionMaker.h"
#include "ui/Hairline.h"
#include "ui/ImageBackButton.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TableView.h"

// All twelve rows exist from construction, because openDetail writes their titles and values
// before viewDidLoad runs.
TrainingRecordsDetail::TrainingRecordsDetail(QWidget* parent)
    : ui::ViewController(parent), companyNameRow(std::make_shared<formkit::LabelTitleRow>()),
      formNameRow(std::make_shared<formkit::LabelTitleRow>()),
      begdateRow(std::make_shared<formkit::LabelRow>()), begtimeRow(std::make_shared<formkit::LabelRow>()),
      enddateRow(std::make_shared<formkit::LabelRow>()), endtimeRow(std::make_shared<formkit::LabelRow>()),
      classmodeRow(std::make_shared<formkit::LabelRow>()), ifpassRow(std::make_shared<formkit::LabelRow>()),
      trainclassRow(std::make_shared<formkit::LabelRow>()),
      traintypeRow(std::make_shared<formkit::LabelRow>()), volRow(std::make_shared<formkit::LabelRow>()),
      lecturerRow(std::make_shared<formkit::LabelRow>()) {}

TrainingRecordsDetail::~TrainingRecordsDetail() = default;

void TrainingRecordsDetail::viewDidLoad() {
    setTitle(QStringLiteral("培训记录"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("TrainingRecordsDetail { background: white; }"));

    ui::setImageBackButton(this);

    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    maker_ = new formkit::FormMaker(tableView_, this);

    // Styling shared by the two header rows: a bold, centred, blue title. line chooses whether a
    // bottom hairline is added.
    const auto styleTitle = [](formkit::LabelTitleRow& row, double size, bool line) {
        formkit::BaseCell* cell = row.cellInstance();
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        row.cell()->titleLabel->setFont(ui::Style::boldSystemFont(size));
        row.cell()->titleLabel->setAlignment(Qt::AlignCenter);
        row.cell()->titleLabel->setTextColor(ui::Style::systemBlue());
        if (line)
            ui::Hairline::addBottom(cell, ui::Style::lightGray());
    };
    // The company name is larger (22) and has no rule. The course name (20) carries the rule that
    // separates the headers from the detail rows.
    styleTitle(*companyNameRow, 22, false);
    styleTitle(*formNameRow, 20, true);

    // The display order and captions of the ten detail rows. openDetail pairs values with row
    // objects rather than positions, so reordering this list only moves rows on screen. The padded
    // two-character captions line up with the four-character ones.
    const QList<std::pair<std::shared_ptr<formkit::LabelRow>, QString>> rows{
        {traintypeRow, QStringLiteral("培训类别")},    {classmodeRow, QStringLiteral("授课形式")},
        {lecturerRow, QStringLiteral("讲        师")}, {trainclassRow, QStringLiteral("主办单位")},
        {volRow, QStringLiteral("期        数")},      {ifpassRow, QStringLiteral("是否合格")},
        {begdateRow, QStringLiteral("开始日期")},      {begtimeRow, QStringLiteral("开始时间")},
        {enddateRow, QStringLiteral("结束日期")},      {endtimeRow, QStringLiteral("结束时间")}};
    // The two headers come first, and the detail rows follow in the list's order.
    QList<formkit::RowMakerPtr> section{companyNameRow, formNameRow};
    for (const auto& [row, caption] : rows) {
        row->title = caption;
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        // Every detail row gets its own bottom hairline.
        ui::Hairline::addBottom(row->cellInstance(), ui::Style::lightGray());
        section.append(row);
    }
    // An extra blank, unselectable row with no hairline ends the section after the last rule.
    auto last = std::make_shared<formkit::LabelRow>();
    last->title = QString();
    last->subTitle = QString();
    last->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    section.append(last);
    // The whole form is a single section.
    maker_->appendSections({formkit::SectionMaker::make(section)});
    fillSafeArea(tableView_);
    tableView_->show();
    // Reloaded after the section is appended, so the table shows the rows right away.
    tableView_->reloadData();
}
