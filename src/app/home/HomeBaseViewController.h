#pragma once

#include "ui/ViewController.h"

// The base of the home screens: a white background.
class HomeBaseViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit HomeBaseViewController(QWidget* parent = nullptr) : ui::ViewController(parent) {}

protected:
    void viewDidLoad() override;
};
