#pragma once

#include "formkit/FormMaker.h"
#include "formkit/SectionMaker.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/Window.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

inline std::shared_ptr<formkit::SectionMaker> sectionOf(std::initializer_list<formkit::RowMakerPtr> rows) {
    return std::make_shared<formkit::SectionMaker>(rows);
}

// A 375 x 812 table on screen with a form on it, driven by a virtual clock. The window is the app's,
// so Tab takes the app's order and the keyboard focus shows its mark.
class FormKitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        window = std::make_unique<ui::Window>(QSize(375, 812));
        table = new ui::TableView(ui::TableView::Style::Plain, window.get());
        table->setGeometry(0, 0, 375, 812);
        form = new formkit::FormMaker(table, window.get());
    }
    void TearDown() override {
        window.reset();
        ui::RunLoop::useWallClock();
    }

    void show() {
        table->reloadData();
        window->show();
        QApplication::setActiveWindow(window.get());
        table->layoutIfNeeded();
        QApplication::processEvents();
    }
    // A finger tap in the middle of a row.
    void tapRow(const ui::IndexPath& path) {
        table->scrollToRow(path, ui::TableView::ScrollPosition::None);
        table->layoutIfNeeded();
        const QPoint centre =
            table->rectForRow(path).center().toPoint() - QPoint(0, int(table->contentOffset().y()));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
    }

    std::unique_ptr<ui::Window> window;
    ui::TableView* table = nullptr;
    formkit::FormMaker* form = nullptr;
};
