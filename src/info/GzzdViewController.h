/*
 * Declares the rules screen; the pages and tab titles exist from construction, while pagedView()
 * stays null until viewDidLoad builds the paged view.
 */
#pragma once

#include "ui/ViewController.h"

#include <QStringList>

namespace ui {
class PagedTabView;
}

// "规章制度": the headquarters and the company rules in two pages.
class GzzdViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit GzzdViewController(QWidget* parent = nullptr);

    QList<ui::ViewController*> viewControllers() const { return viewControllers_; }
    QStringList titles() const { return titles_; }
    ui::PagedTabView* pagedView() const { return pagedView_; }

protected:
    void viewDidLoad() override;

private:
    QList<ui::ViewController*> viewControllers_;
    // Index 0 titles the headquarters page, index 1 the company page.
    QStringList titles_{QStringLiteral("总部规章"), QStringLiteral("公司规章")};
    ui::PagedTabView* pagedView_ = nullptr;
};
