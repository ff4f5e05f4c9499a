#pragma once

#include <QString>

class QWidget;

// The toast every screen shows for a result or a failure: centred on `view`, default duration,
// plain text. Nothing without a view.
void showToast(QWidget* view, const QString& message);

// The busy indicator a screen shows while its request runs: at the key window's centre when `view`
// lies in the key window, else at half the screen width and half the screen height less 64, in the
// view's coordinates. The screen hides it with hideToastActivity when the request ends.
void showToastActivity(QWidget* view);
void hideToastActivity(QWidget* view);
