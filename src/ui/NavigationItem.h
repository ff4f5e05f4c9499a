#pragma once

#include "ui/BarButtonItem.h"

#include <QList>
#include <QObject>

namespace ui {

// What a screen shows in the navigation bar while it is on top: its title, its left and right
// items, and the title of the back button that the next screen pushed over it shows.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    static inline const QString defaultBackTitle = QStringLiteral("返回");

    explicit NavigationItem(QObject* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString backTitle() const { return backTitle_; }
    void setBackTitle(const QString& title);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);

    // The item takes ownership of the bar items. Left items replace the back button.
    QList<BarButtonItem*> leftItems() const { return left_; }
    void setLeftItems(const QList<BarButtonItem*>& items);
    void setLeftItem(BarButtonItem* item);
    QList<BarButtonItem*> rightItems() const { return right_; }
    void setRightItems(const QList<BarButtonItem*>& items);
    void setRightItem(BarButtonItem* item);

signals:
    void changed();

private:
    void replace(QList<BarButtonItem*>& slot, const QList<BarButtonItem*>& items);

    QString title_;
    QString backTitle_ = defaultBackTitle;
    bool hidesBackButton_ = false;
    QList<BarButtonItem*> left_;
    QList<BarButtonItem*> right_;
};

} // namespace ui
