#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

// One item of a navigation bar: a text button, an image button, a widget of the screen's own, or a
// fixed gap between two items. The bar rebuilds its buttons whenever an item changes.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Text, Image, Custom, FixedSpace };

    static BarButtonItem* text(const QString& title, std::function<void()> action = {});
    static BarButtonItem* image(const QIcon& icon, std::function<void()> action = {});
    // The item owns `view`; while the item is shown the bar holds it.
    static BarButtonItem* custom(QWidget* view);
    static BarButtonItem* fixedSpace(int width);
    ~BarButtonItem() override;

    Kind kind() const { return kind_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);
    QIcon icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    QWidget* customView() const { return customView_; }
    int width() const { return width_; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setAction(std::function<void()> action) { action_ = std::move(action); }
    // Runs the action, as a tap on the item does.
    void trigger();

signals:
    void changed();

private:
    explicit BarButtonItem(Kind kind);

    Kind kind_;
    QString title_;
    QIcon icon_;
    QPointer<QWidget> customView_;
    int width_ = 0;
    bool hidden_ = false;
    bool enabled_ = true;
    std::function<void()> action_;
};

} // namespace ui
