#pragma once

#include "ui/ViewController.h"

namespace ui {
class ImageView;
}

// "我的二维码": a QR code with the logo in its centre, above a Code 128 barcode, each on a white
// card with a shadow.
class MyCodeViewController : public ui::ViewController {
    Q_OBJECT
public:
    static const QString qrText;
    static const QString barcodeText;

    explicit MyCodeViewController(QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeCards();
    // The cards span the screen's width, and follow it.
    void layoutCards();
    void drawQrCode();
    void drawBarcode();

    double laidOutWidth_ = 0;

    QWidget* qrView = nullptr;
    ui::ImageView* qrImgView = nullptr;
    QWidget* tView = nullptr;
    ui::ImageView* tImgView = nullptr;
};
