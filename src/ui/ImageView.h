#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace ui {

// Shows one image. Like the phone's image views it lets touches through unless it has a tap
// callback (or interaction is switched on).
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

    explicit ImageView(QWidget* parent = nullptr);

    // An image of the app's resources by name (under ":/" or ":/images/", with or without
    // ".png", "@2x.png", "@3x.png" or ".jpg"); a missing name gives a null image.
    static QPixmap imageNamed(const QString& name);

    void setImage(const QPixmap& image);
    void setImageNamed(const QString& name);
    QPixmap image() const { return image_; }
    void setContentMode(ContentMode mode);
    ContentMode contentMode() const { return mode_; }
    void setCornerRadius(double radius);
    void setClipsToBounds(bool clips);
    void setBackgroundColor(const QColor& color);
    void setUserInteractionEnabled(bool enabled);
    void setOnTap(std::function<void()> onTap);
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF imageRect() const;

    QPixmap image_;
    ContentMode mode_ = ContentMode::ScaleToFill;
    double radius_ = 0;
    bool clips_ = false;
    QColor background_;
    std::function<void()> onTap_;
    bool pressed_ = false;
    int tag_ = 0;
};

} // namespace ui
