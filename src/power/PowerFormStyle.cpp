#include "power/PowerFormStyle.h"

#include "formkit/BaseHeaderFooterView.h"
#include "formkit/LabelTitleRow.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Hairline.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/ViewController.h"

namespace powerformstyle {

void styleTitleRow(formkit::LabelTitleRow& row, double size) {
    row.configureCell([size](formkit::LabelTitleCell* cell) {
        cell->titleLabel->setFont(ui::Style::boldSystemFont(size));
        cell->titleLabel->setAlignment(Qt::AlignCenter);
        cell->titleLabel->setTextColor(ui::Style::systemBlue());
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    });
}

void setButtonImage(ui::Button* button, const QString& image, const QString& title) {
    const QPixmap pixmap = ui::ImageView::imageNamed(image);
    if (!pixmap.isNull()) {
        button->setImage(pixmap);
        return;
    }
    button->setTitle(title);
    button->setTitleColor(ui::Style::systemBlue());
}

void addBottomLine(formkit::RowMaker& row) {
    ui::Hairline::addBottom(row.cellInstance(), ui::Style::lightGray());
}

void setViewBackground(formkit::BaseHeaderFooterView* view, const QColor& color) {
    view->setBackColor(color);
}

void showSentOn(ui::ViewController* screen, const QString& frmname, const QString& frmno) {
    auto* alert = new ui::Alert(frmname + QStringLiteral("送签成功"), QStringLiteral("单号为：") + frmno);
    QPointer<ui::ViewController> guard(screen);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->closeScreen(true);
    });
    alert->present(screen);
}

} // namespace powerformstyle
