/*
 * A test screen that appends "name.event" to a shared list for each lifecycle callback. Tests can
 * then compare the full order of load, appear and disappear events across several screens.
 */
#pragma once

#include "ui/ViewController.h"

#include <QStringList>

// A screen that writes its lifecycle events ("A.load", "A.willAppear", ...) into a shared log.
class ScreenRecorder : public ui::ViewController {
    Q_OBJECT
public:
    ScreenRecorder(const QString& name, QStringList* log) : name_(name), log_(log) { setTitle(name); }

protected:
    void viewDidLoad() override { log_->append(name_ + ".load"); }
    void viewWillAppear() override { log_->append(name_ + ".willAppear"); }
    void viewDidAppear() override { log_->append(name_ + ".didAppear"); }
    void viewWillDisappear() override { log_->append(name_ + ".willDisappear"); }
    void viewDidDisappear() override { log_->append(name_ + ".didDisappear"); }

private:
    QString name_;
    // Not owned and dereferenced in every callback, so the list must outlive the screen.
    QStringList* log_;
};
