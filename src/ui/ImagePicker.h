#pragma once

#include "ui/ImageOrientation.h"
#include "ui/ViewController.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <optional>

class QFileDialog;

namespace ui {

class Button;
class Camera;
class Label;

// The photo picker: the camera (a full-window preview with a shutter and "取消") or the photo
// library (a chooser of image files). It is presented full screen by its owner, which dismisses it
// from its callbacks. No editing.
//
//   if (ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::camera)) {
//       auto* picker = new ImagePicker(ImagePicker::SourceType::camera);
//       picker->onFinishPicking = [this](ImagePicker* p, const ImagePicker::MediaInfo& info) {...};
//       picker->onCancel = [](ImagePicker* p) { p->dismiss(); };
//       present(picker);
//   }
class ImagePicker : public ViewController {
    Q_OBJECT
public:
    enum class SourceType { camera, photoLibrary };

    // What a pick delivers: the image as taken (its pixels as stored, with the orientation that
    // turns them upright) and the media type "public.image".
    struct MediaInfo {
        QString mediaType = QStringLiteral("public.image");
        QImage originalImage;
        ImageOrientation orientation = ImageOrientation::up;
        std::optional<QImage> editedImage; // never set: editing is not offered
    };

    static bool isSourceTypeAvailable(SourceType source);

    explicit ImagePicker(SourceType source, QWidget* parent = nullptr);
    ~ImagePicker() override;

    SourceType sourceType() const { return source_; }

    // Without onCancel the picker dismisses itself on cancel.
    std::function<void(ImagePicker*, const MediaInfo&)> onFinishPicking;
    std::function<void(ImagePicker*)> onCancel;

    // The user's choices, as the shutter, the file chooser and "取消" make them (tests may call
    // them too). A file that is no readable image is ignored.
    void takePicture();
    void chooseFile(const QString& path);
    void finishPicking(const MediaInfo& info);
    void cancel();

    Button* shutterButton() const { return shutter_; }
    Button* cancelButton() const { return cancelButton_; }

    // Reads an image file with its stored orientation (not applied).
    static std::optional<MediaInfo> readImageFile(const QString& path);

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCameraView();
    void buildLibraryView();
    void layoutViews();
    void cameraFailed(const QString& reason);

    SourceType source_;
    Camera* camera_ = nullptr;
    QPointer<QWidget> preview_;
    QWidget* bottomBar_ = nullptr;
    Button* shutter_ = nullptr;
    Button* cancelButton_ = nullptr;
    QFileDialog* chooser_ = nullptr;
    QWidget* libraryTitle_ = nullptr;
    bool finished_ = false;
};

} // namespace ui
