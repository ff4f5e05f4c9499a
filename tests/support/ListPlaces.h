#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {
class ScrollView;
}

namespace test {

// Where the lists of a screen stand, noted before another screen goes over it and compared once it
// shows again: a person finds each list where they left it, however many screens came and went.
class ListPlaces {
public:
    // Notes where each shown list of `screen` stands.
    explicit ListPlaces(QWidget* screen);

    // Each list noted that shows again stands where it stood, or as near as its content now lets
    // it (its end nearer, after the content shrank). The failure names the window's size, the
    // screen, `after` (what came and went) and each list elsewhere.
    ::testing::AssertionResult kept(const QString& after) const;

    // A finger drags each shown list of `screen` that scrolls up and down towards its end, so that
    // where it stands means something. A list holding `keepInReach` goes only as far as that stays
    // within reach of the finger.
    static void scrollAwayFromTop(QWidget* screen, QWidget* keepInReach = nullptr);

private:
    struct Place {
        QPointer<ui::ScrollView> list;
        double offset;
    };

    QPointer<QWidget> screen_;
    QString screenName_;
    QList<Place> places_;
};

} // namespace test
