#include "app/settings/MyCodeViewController.h"

#include "app/settings/CodeImages.h"
#include "ui/ImageView.h"
#include "ui/Style.h"

#include <QGraphicsDropShadowEffect>

const QString MyCodeViewController::qrText = QStringLiteral("Brisvane");
const QString MyCodeViewController::barcodeText = QStringLiteral("005103906002");

namespace {

QWidget* card(QWidget* parent, const QString& name) {
    auto* view = new QWidget(parent);
    view->setObjectName(name);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* shadow = new QGraphicsDropShadowEffect(view);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(4); // a radius of 2 on each side
    shadow->setColor(QColor(0, 0, 0, 128));
    view->setGraphicsEffect(shadow);
    return view;
}

} // namespace

MyCodeViewController::MyCodeViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("MyCodeViewController"));
    setHidesBottomBarWhenPushed(true);
}

void MyCodeViewController::viewDidLoad() {
    setTitle(QStringLiteral("我的二维码"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    layoutCards();
    drawQrCode();
    drawBarcode();
}

void MyCodeViewController::layoutCards() {
    // The view spans the screen's width; its own size may not be settled before it is first shown.
    const double w = ui::Style::screenWidth();
    const double cardWidth = 5 * w / 6;
    const double x = (w - cardWidth) / 2;

    qrView = card(this, QStringLiteral("qrView"));
    qrView->setGeometry(QRectF(x, 100, cardWidth, cardWidth).toRect());
    qrImgView = new ui::ImageView(qrView);
    qrImgView->setObjectName(QStringLiteral("qrImgView"));
    const double qrSide = cardWidth - 12;
    qrImgView->setGeometry(
        QRectF((cardWidth - qrSide) / 2, (cardWidth - qrSide) / 2, qrSide, qrSide).toRect());

    tView = card(this, QStringLiteral("tView"));
    tView->setGeometry(QRectF(x, 100 + cardWidth + 20, cardWidth, cardWidth / 2).toRect());
    tImgView = new ui::ImageView(tView);
    tImgView->setObjectName(QStringLiteral("tImgView"));
    tImgView->setGeometry(QRectF(6, 6, cardWidth - 12, cardWidth / 2 - 12).toRect());
}

void MyCodeViewController::drawQrCode() {
    const QImage logo = ui::ImageView::imageNamed(QStringLiteral("logo.JPG")).toImage();
    qrImgView->setImage(QPixmap::fromImage(makeQrImage(qrText, qrImgView->width(), logo)));
}

void MyCodeViewController::drawBarcode() {
    // Drawn at the QR code's size; the barcode card shows it at its own height.
    tImgView->setImage(QPixmap::fromImage(makeCode128Image(barcodeText, qrImgView->size())));
}
