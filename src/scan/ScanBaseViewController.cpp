/*
 * Adds a bottom bar to the QR scanner, built once when the view first appears, with the torch
 * toggle and, where showsAlbumButton allows, the album button. The constructor makes hidden
 * placeholder buttons so the QPointer members are not null before the bar exists; setupBottomBar
 * deletes them and replaces them with buttons parented to the bar. isOpenedFlash keeps the torch
 * toggle and its image in step.
 */
#include "scan/ScanBaseViewController.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"

namespace {
const QString torchOffImage = QStringLiteral("scan/qrcode_scan_btn_flash_nor");
const QString torchOnImage = QStringLiteral("scan/qrcode_scan_btn_flash_down");
constexpr QSize barButtonSize(65, 87);

// Centres the fixed 65×87 button at fraction centreX of the bar's width and at half its height. On
// a 400-wide, 100-high bar at 0.75 the button lands at x = int(300 − 32.5) = 267 and y = int(50 −
// 43.5) = 6.
void placeButton(ui::Button* button, QWidget* bar, double centreX) {
    button->resize(barButtonSize);
    button->move(int(centreX * bar->width() - barButtonSize.width() / 2.0),
                 int(0.5 * bar->height() - barButtonSize.height() / 2.0));
}
} // namespace

ScanBaseViewController::ScanBaseViewController(QWidget* parent) : ui::QrScannerViewController(parent) {
    btnPhoto = new ui::Button(this);
    btnFlash = new ui::Button(this);
    btnMyQR = new ui::Button(this);
    for (ui::Button* button : {btnPhoto.data(), btnFlash.data(), btnMyQR.data()})
        button->hide();
}

void ScanBaseViewController::viewDidLoad() {
    ui::QrScannerViewController::viewDidLoad();
    ui::ScanStyle raised = style();
    raised.centerUpOffset += windowRaise;
    setStyle(raised);
}

void ScanBaseViewController::viewDidAppear() {
    ui::QrScannerViewController::viewDidAppear();
    setupBottomBar();
}

void ScanBaseViewController::setupBottomBar() {
    // viewDidAppear runs on every appearance, so once the bar exists this returns early instead of
    // stacking a second bar.
    if (bottomItemsView)
        return;
    const int w = width();
    const int h = height();
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("bottomItemsView"));
    // The bar's top sits 200 above the bottom edge and the bar is 100 high, so its lower edge ends
    // 100 above the bottom.
    bar->setGeometry(0, int(h - barTopFromBottom), w, int(barHeight));
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, int(0.6 * 255)));
    bar->setPalette(pal);
    bottomItemsView = bar;

    delete btnFlash;
    btnFlash = new ui::Button(bar);
    btnFlash->setObjectName(QStringLiteral("btnFlash"));
    btnFlash->setImage(ui::ImageView::imageNamed(torchOffImage));
    placeButton(btnFlash, bar, 0.75);
    btnFlash->addTarget(this, &ScanBaseViewController::openOrCloseFlash);

    delete btnPhoto;
    btnPhoto = new ui::Button(bar);
    btnPhoto->setObjectName(QStringLiteral("btnPhoto"));
    btnPhoto->setImage(ui::ImageView::imageNamed(QStringLiteral("scan/qrcode_scan_btn_photo_nor")));
    btnPhoto->setImage(ui::ImageView::imageNamed(QStringLiteral("scan/qrcode_scan_btn_photo_down")),
                       ui::Button::State::Highlighted);
    placeButton(btnPhoto, bar, 0.25);
    btnPhoto->addAction(this, QStringLiteral("openPhotoAlbum"), [this] { openPhotoAlbum(); });
    btnPhoto->setVisible(showsAlbumButton());

    bar->show();
    bar->raise();
}

void ScanBaseViewController::openOrCloseFlash() {
    // The torch is set to the opposite of the flag before the flag flips, so afterwards the flag
    // names the state just requested and picks the matching image.
    setTorchOn(!isOpenedFlash);
    isOpenedFlash = !isOpenedFlash;
    btnFlash->setImage(ui::ImageView::imageNamed(isOpenedFlash ? torchOnImage : torchOffImage));
}

void ScanBaseViewController::myCode() {
    auto* nav = navigationController();
    if (!nav)
        return;
    if (auto* screen = ui::Storyboard::main().instantiate(QStringLiteral("MyCodeViewController")))
        nav->push(screen);
}
