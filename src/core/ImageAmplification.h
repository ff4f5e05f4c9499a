#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

namespace ui {
class ImageView;
}

// What one enlargement holds until it closes: the backdrop over the window and the enlarged copy
// of the picture on it. A tap on the backdrop closes it.
class ImageAmplificationTap : public QObject {
    Q_OBJECT
public:
    explicit ImageAmplificationTap(QObject* parent = nullptr) : QObject(parent) {}

    QPointer<QWidget> backView;
    QPointer<ui::ImageView> imageView;
    // The picture has grown to its full size.
    bool shown = false;
};

// The shared tap-to-enlarge viewer: the tapped picture grows from its place to the full screen
// width over a dark backdrop; a tap anywhere shrinks it back and removes the backdrop.
//
//   ImageAmplification::shared().showEnlargedImage(photoView, 1.0);
class ImageAmplification : public QObject {
    Q_OBJECT
public:
    static constexpr double animationSeconds = 0.4;

    static ImageAmplification& shared();

    // Does nothing when the view shows no picture or the picture has no width.
    virtual void showEnlargedImage(ui::ImageView* imageView, double alpha);
    void tapOnBackView(ImageAmplificationTap* tap);

    // Where the last enlarged picture came from, in window coordinates.
    static QRectF imageOldFrame();

private:
    ImageAmplification() = default;
};
