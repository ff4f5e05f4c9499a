#pragma once

#include "info/NoticeModel.h"
#include "ui/CollectionView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <QList>
#include <QMap>

class QScrollArea;
namespace ui {
class ImageView;
}

// The earlier home page: a picture, a grid of eight frequently used functions ("常用功能") and two
// short lists (announcements, questionnaires) with fixed placeholder rows. It loads the
// headquarters announcements once.
class HomeTableViewController : public ui::ViewController,
                                public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegate,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
    Q_OBJECT
public:
    inline static const QString Identifier = QStringLiteral("CollectionViewCell");
    inline static const QString headerIdentifier = QStringLiteral("CollectionHeaderView");
    inline static const QString Identifiertable = QStringLiteral("HLableViewCell");

    explicit HomeTableViewController(QWidget* parent = nullptr);

    ui::CollectionView* collectionView() const { return collectionView_; }
    ui::TableView* tableViewb() const { return tableViewb_; } // announcements, tag 1
    ui::TableView* tableViewa() const { return tableViewa_; } // questionnaires, tag 2
    const QList<QMap<QString, QString>>& courses() const { return courses_; }
    const QList<Gongao>& gongao() const { return gongao_; }

    int numberOfItems(ui::CollectionView&, int) override { return 8; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    QWidget* supplementaryView(ui::CollectionView& view, ui::SupplementaryKind kind, int section) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) override;

    int numberOfRows(ui::TableView&, int) override { return 4; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture, the grid and the lists span the screen's width, and follow it.
    void layoutMenu();
    void loadAnnouncements();
    void push(ui::ViewController* screen);

    QList<QMap<QString, QString>> courses_;
    QList<Gongao> gongao_;
    QScrollArea* scrollView_ = nullptr;
    ui::ImageView* image1_ = nullptr;
    ui::CollectionView* collectionView_ = nullptr;
    ui::TableView* tableViewb_ = nullptr;
    ui::TableView* tableViewa_ = nullptr;
    double laidOutWidth_ = 0;
};
