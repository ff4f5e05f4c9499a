#pragma once

#include "ui/QrScannerViewController.h"

#include <QPointer>

namespace ui {
class Button;
class Label;
} // namespace ui

// What every scanner screen shares: the bottom bar with the torch button (and the album button
// where a screen shows it), the scan window raised 10 points, and the my-code action.
class ScanBaseViewController : public ui::QrScannerViewController {
    Q_OBJECT
public:
    static constexpr double barTopFromBottom = 200;
    static constexpr double barHeight = 100;
    static constexpr double windowRaise = 10;

    explicit ScanBaseViewController(QWidget* parent = nullptr);

    QPointer<ui::Label> topTitle; // never set: the screens show no title label
    bool isOpenedFlash = false;
    QPointer<QWidget> bottomItemsView;
    QPointer<ui::Button> btnPhoto;
    QPointer<ui::Button> btnFlash;
    QPointer<ui::Button> btnMyQR; // made with the screen, never placed

    void setupBottomBar();
    void openOrCloseFlash();
    void myCode();

protected:
    // The general scanner shows the album button; the others keep it hidden.
    virtual bool showsAlbumButton() const { return false; }

    void viewDidLoad() override;
    void viewDidAppear() override;
};
