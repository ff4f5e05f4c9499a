/*
 * The cut order list: key "1" with the cut view and edit titles, and all other behaviour from
 * QiesongdianListViewController.
 */
#pragma once

#include "power/QiesongdianListViewController.h"

// The power cut orders ("切电承办").
class QiedianViewController : public QiesongdianListViewController {
    Q_OBJECT
public:
    explicit QiedianViewController(QWidget* parent = nullptr)
        : QiesongdianListViewController(
              {QStringLiteral("1"), QStringLiteral("查看切电单"), QStringLiteral("编辑切电单")}, parent) {}
};
