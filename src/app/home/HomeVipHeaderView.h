#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class ActivityIndicator;
class Button;
class ImageView;
class Label;
} // namespace ui

// A home list's section header: icon, title, and a refresh button that the table swaps for a
// spinner while the section reloads.
class HomeVipHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit HomeVipHeaderView(QWidget* parent = nullptr);

    // Runs when the refresh button is tapped; nothing happens while it is unset.
    std::function<void()> headerMoreBtnClick;

    ui::ImageView* imageView() const { return imageView_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    ui::ActivityIndicator* indicator() const { return indicator_; }
    ui::Button* moreBtn() const { return moreBtn_; }

    std::optional<QString> titStr;
    std::optional<QString> imgStr;

    // Sets `titStr` and the title label, `imgStr` and the icon, together.
    void setTitle(const QString& title);
    void setImage(const QString& name);
    // Spinner on (button hidden) or off (button shown).
    void setRefreshing(bool refreshing);

    void moreBtnWithButton();

protected:
    virtual void setup();
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::ImageView* imageView_;
    ui::Label* titleLabel_;
    ui::ActivityIndicator* indicator_;
    ui::Button* moreBtn_;
};
