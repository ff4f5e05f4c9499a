/*
 * Opens the power order list for kind "2", with the titles of its view and edit screens.
 */
#pragma once

#include "power/QiesongdianListViewController.h"

// The power restore orders ("送电承办").
class SongdianViewController : public QiesongdianListViewController {
    Q_OBJECT
public:
    explicit SongdianViewController(QWidget* parent = nullptr)
        : QiesongdianListViewController(
              {QStringLiteral("2"), QStringLiteral("查看送电单"), QStringLiteral("编辑送电单")}, parent) {}
};
