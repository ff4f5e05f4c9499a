/*
 * Staff list screen that, while picking, keeps the frequently used reviewers list in step with the
 * inherited selectednumbers and selectedempnos lists. loadPickedStore seeds the picked lists from
 * the stored list, and pickedAdded and pickedRemoved copy each toggle into the stored list. The
 * right bar button then saves the stored list and hands the names back.
 */
#include "approvers/ContactViewController.h"

#include "approvers/ChangyongDataModel.h"
#include "core/ToastHelpers.h"

namespace {
constexpr double kContactTimeoutSeconds = 180;
}

ContactViewController::ContactViewController(QWidget* parent)
    : ContactViewController(QStringLiteral("/main/allHREmployee"), kContactTimeoutSeconds,
                            std::make_unique<ChangyongDataModel>(), parent) {}

ContactViewController::ContactViewController(QString path, double timeoutSeconds,
                                             std::unique_ptr<ChangyongList> dataModel, QWidget* parent)
    : AddressListViewController(std::move(path), timeoutSeconds, parent), dataModel_(std::move(dataModel)) {
    setObjectName(QStringLiteral("ContactViewController"));
}

void ContactViewController::loadPickedStore() {
    dataModel_->load();
    // Browsing leaves the inherited picked lists as they are; only picking rebuilds them from the
    // stored list.
    if (!isPicking())
        return;
    // The picked lists follow the stored list position for position, so a removal by position
    // always takes out the person it means.
    selectednumbers.clear();
    selectedempnos.clear();
    for (const ChangyongBook& person : dataModel_->changyongList) {
        selectednumbers.append(person.nameText());
        selectedempnos.append(person.numberText());
    }
}

void ContactViewController::pickedAdded(const Person& person) {
    dataModel_->changyongList.append(
        ChangyongBook(person.nameText(), person.companyText(), person.numberText(), person.deptText()));
}

void ContactViewController::pickedRemoved(int position) {
    // A position past the end of the stored list is ignored, so the list is left unchanged rather
    // than failing.
    if (position < dataModel_->changyongList.size())
        dataModel_->changyongList.removeAt(position);
}

void ContactViewController::rightBarButtonClick() {
    if (isPicking())
        saveAndHandBack();
    else
        AddressListViewController::rightBarButtonClick();
}

void ContactViewController::saveAndHandBack() {
    // The save comes before the hand-back, so the delegate only hears of a list that save reported
    // as written.
    const ui::Files::WriteResult saved = dataModel_->save();
    if (!saved) {
        showToast(this, changyongSaveFailedMessage(saved));
        return;
    }
    if (delegate)
        delegate->didPickContacts(selectednumbers);
    closeScreen(true);
}
