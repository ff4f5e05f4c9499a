/*
 * Builds the my-code screen: two white shadowed cards, one with a QR image and one with a barcode
 * image, sized from the window's width. viewDidLoad creates the cards and then lays them out.
 * Later resizes lay out again only when that width changed, and each layout paints both codes
 * again at the new image sizes.
 */
#include "app/settings/MyCodeViewController.h"

#include "app/settings/CodeImages.h"
#include "ui/ImageView.h"
#include "ui/Style.h"

#include <QGraphicsDropShadowEffect>

const QString MyCodeViewController::qrText = QStringLiteral("Brisvane");
const QString MyCodeViewController::barcodeText = QStringLiteral("005103906002");

namespace {

// Returns a white-filled child with a soft downward shadow; the effect is parented to the view.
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
    makeCards();
    layoutCards();
}

void MyCodeViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    // qrView is null until viewDidLoad has built the cards, so earlier resizes skip layout; the
    // width check keeps resizes that keep the width from encoding the codes again.
    if (qrView && ui::Style::screenWidth(this) != laidOutWidth_)
        layoutCards();
}

void MyCodeViewController::makeCards() {
    qrView = card(this, QStringLiteral("qrView"));
    qrImgView = new ui::ImageView(qrView);
    qrImgView->setObjectName(QStringLiteral("qrImgView"));
    tView = card(this, QStringLiteral("tView"));
    tImgView = new ui::ImageView(tView);
    tImgView->setObjectName(QStringLiteral("tImgView"));
}

void MyCodeViewController::layoutCards() {
    // The view's own size may not be settled before it is first shown; the window's is.
    const double w = ui::Style::screenWidth(this);
    laidOutWidth_ = w;
    // Example: a 360-wide screen gives 300-wide cards at x 30; the QR card is 300 square at y 100,
    // and the barcode card is 300 x 150 at y 420.
    const double cardWidth = 5 * w / 6;
    const double x = (w - cardWidth) / 2;

    qrView->setGeometry(QRectF(x, 100, cardWidth, cardWidth).toRect());
    // Leaves a 6-point margin on each side of the QR image inside its card.
    const double qrSide = cardWidth - 12;
    qrImgView->setGeometry(
        QRectF((cardWidth - qrSide) / 2, (cardWidth - qrSide) / 2, qrSide, qrSide).toRect());

    tView->setGeometry(QRectF(x, 100 + cardWidth + 20, cardWidth, cardWidth / 2).toRect());
    tImgView->setGeometry(QRectF(6, 6, cardWidth - 12, cardWidth / 2 - 12).toRect());
    // Drawn only after the image views have their sizes, since the QR code is rendered to
    // qrImgView's width and the barcode to its size.
    drawQrCode();
    drawBarcode();
}

void MyCodeViewController::drawQrCode() {
    const QImage logo = ui::ImageView::imageNamed(QStringLiteral("logo.JPG")).toImage();
    // The logo is drawn at the default 30 x 30 over the code's centre.
    qrImgView->setImage(QPixmap::fromImage(makeQrImage(qrText, qrImgView->width(), logo)));
}

void MyCodeViewController::drawBarcode() {
    // Drawn at the QR code's size; the barcode card shows it at its own height.
    tImgView->setImage(QPixmap::fromImage(makeCode128Image(barcodeText, qrImgView->size())));
}
