#pragma once

#include "ui/ViewController.h"

#include <memory>

namespace formkit {
class ButtonFooter;
class FormMaker;
} // namespace formkit
namespace ui {
class TableView;
}

// "取样记录": the sampling menu, one button per stage, each opening the stage's batch-number screen.
class SampleViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit SampleViewController(QWidget* parent = nullptr);
    ~SampleViewController() override;

    std::shared_ptr<formkit::ButtonFooter> quyang;
    std::shared_ptr<formkit::ButtonFooter> center;
    std::shared_ptr<formkit::ButtonFooter> jieshou;

    ui::TableView* tableView() const { return tableView_; }

protected:
    void viewDidLoad() override;

private:
    void open(ui::ViewController* screen);

    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
};
