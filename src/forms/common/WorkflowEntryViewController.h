#pragma once

#include "ui/ViewController.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace ui {
class Button;
class PagedTabView;
} // namespace ui

// The entry screen of a workflow: its state lists as the tabs of a paged tab view and a "填单"
// button that opens a new form, directly or after a sheet "请选择填写表单" of the form kinds.
class WorkflowEntryViewController : public ui::ViewController {
    Q_OBJECT
public:
    struct FormKind {
        QString title;                             // the sheet's action; unused with one kind
        std::function<ui::ViewController*()> open; // a new fill-in screen in create mode
    };

    WorkflowEntryViewController(const QString& title, const QStringList& titles, QList<FormKind> kinds,
                                QWidget* parent = nullptr);

    // Made on first use: the list screens in tab order.
    QList<ui::ViewController*> viewControllers();
    QStringList titles() const { return titles_; }
    ui::Button* rightBarButton() const { return rightBarButton_; }
    ui::PagedTabView* pagedTabView() const { return tabs_; }

    void rightBarButtonClick();

protected:
    // The list screens, in tab order.
    virtual QList<ui::ViewController*> makeViewControllers() = 0;
    void viewDidLoad() override;

private:
    void openForm(const FormKind& kind);

    QString title_;
    QStringList titles_;
    QList<FormKind> kinds_;
    QList<ui::ViewController*> viewControllers_;
    ui::Button* rightBarButton_ = nullptr;
    ui::PagedTabView* tabs_ = nullptr;
};
