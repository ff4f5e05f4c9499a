#pragma once

#include "ui/ViewController.h"

#include <QList>
#include <QStringList>

namespace ui {
class Button;
class PagedTabView;
} // namespace ui

// The entry screen of power orders, "切送电": the cut and restore lists as two pages and a "扫码"
// button that opens the equipment QR check.
class QieSongdianViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit QieSongdianViewController(QWidget* parent = nullptr);

    // Made on first use and kept.
    QList<ui::ViewController*> viewControllers();
    QStringList titles() const { return {QStringLiteral("切电承办"), QStringLiteral("送电承办")}; }
    ui::Button* rightBarButton();
    ui::PagedTabView* pagedTabView() const { return tabs_; }

    void rightBarButtonClick();

protected:
    void viewDidLoad() override;

private:
    QList<ui::ViewController*> viewControllers_;
    ui::Button* rightBarButton_ = nullptr;
    ui::PagedTabView* tabs_ = nullptr;
};
