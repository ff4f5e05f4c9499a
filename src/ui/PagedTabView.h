#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

class ViewController;
class PagedTitleBar;

// The look of a paged tab view, the same in every tabbed container of the app.
struct PagedTabStyle {
    QColor titleColor = Qt::gray;
    QColor selectedTitleColor = Qt::black;
    QFont titleFont;                // the system font of 15 points when left as it is
    bool zoomsSelectedTitle = true; // the selected title a little larger
    double zoomScale = 1.15;
    bool showsIndicator = true;
    QColor indicatorColor{242, 77, 51};
    double indicatorHeight = 2;
    double titleGap = 10;   // between titles
    double titleInset = 20; // before the first and after the last title
    bool scrollsTitleBar = true;
    QColor bottomLineColor = QColor(211, 211, 211);
    double titleBarHeight = 44;
};

// Titles in a bar over one page per title; a tap on a title or a sideways swipe over the pages
// switches the page, and the choice stays while the view lives. Pages are screens: a page's view
// loads when it is first shown, and the page that comes into view gets viewWillAppear and
// viewDidAppear (the one that leaves, viewWillDisappear and viewDidDisappear) while the container
// is on screen. The pages become child screens of the container that holds the view.
class PagedTabView : public QWidget {
    Q_OBJECT
public:
    PagedTabView(const QRect& frame, const PagedTabStyle& style, const QStringList& titles,
                 const QList<ViewController*>& pages, int startIndex, QWidget* parent);
    ~PagedTabView() override;

    // The area a container gives the view: from below the status and navigation bars (the
    // navigation bar counts 0 without a stack) to the bottom of the screen, full width.
    static QRect frameBelowNavigationBar(const ViewController* container);

    int count() const { return int(pages_.size()); }
    QStringList titles() const { return titles_; }
    ViewController* page(int index) const;
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const PagedTabStyle& style() const { return style_; }

    // What the user does: tap a title, or swipe the pages (left shows the next page).
    void tapTitle(int index);
    void swipeLeft();
    void swipeRight();

    // Where title `index` is drawn, in the view's coordinates (tests, and the underline).
    QRectF titleFrame(int index) const;
    QRectF indicatorFrame() const;
    QWidget* titleBar() const;
    QWidget* pageArea() const { return pageArea_; }

    void setOnPageChanged(std::function<void(int)> onChanged) { onChanged_ = std::move(onChanged); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewController* container() const;
    void adoptPages();
    void showPage(int index);
    void layoutPages();
    bool containerOnScreen() const;

    PagedTabStyle style_;
    QStringList titles_;
    QList<QPointer<ViewController>> pages_;
    int selected_ = 0;
    PagedTitleBar* bar_;
    QWidget* pageArea_;
    QPoint pressPos_;
    bool tracking_ = false;
    std::function<void(int)> onChanged_;
};

} // namespace ui
