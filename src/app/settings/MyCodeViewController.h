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

private:
    void layoutCards();
    void drawQrCode();
    void drawBarcode();

    QWidget* qrView = nullptr;
    ui::ImageView* qrImgView = nullptr;
    QWidget* tView = nullptr;
    ui::ImageView* tImgView = nullptr;
};
