/*
 * Taps a key of the plate picker's pad by its text, searching the key set for the picker's current
 * mode (provinces, or letters and digits) section by section.
 */
#pragma once

#include "pallet/PickNumberViewController.h"
#include "support/Driver.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"

// The key of the plate picker's pad with this text, tapped by a finger where it shows.
inline ::testing::AssertionResult tapPlateKey(test::Driver& driver, PickNumberViewController* picker,
                                              const QString& key) {
    ui::CollectionView* pad = picker->inputView;
    const QList<QStringList>& keys = picker->isProvince ? picker->provinceArray : picker->numberLetterArray;
    for (int section = 0; section < pad->numberOfSections(); ++section)
        for (int item = 0; item < pad->numberOfItems(section); ++item)
            if (keys.value(section).value(item) == key) {
                // Lays out the pad before the tap, so the cell's place is current.
                pad->layoutIfNeeded();
                if (auto tapped = driver.tap(pad->cellForItem({section, item})); !tapped)
                    return tapped << " (the key " << key.toStdString() << ")";
                // Settles so the picker has handled the key before the caller checks the result or
                // taps the next key.
                test::Driver::settle();
                return ::testing::AssertionSuccess();
            }
    return ::testing::AssertionFailure() << "no key " << key.toStdString();
}
