#pragma once

#include "approvers/AddressListViewController.h"
#include "approvers/ChangyongList.h"
#include "approvers/PickerDelegates.h"

#include <memory>

// "通讯录": the company's whole staff list from "/main/allHREmployee". Browsing (`pageflagc` other
// than "1", the workbench) a row opens the person's details. Picking (the frequently used reviewers
// screen) rows toggle people on that list by job number; "选择" saves the list, hands the picked
// names to `delegate` and closes. Leaving by the back button saves nothing.
class ContactViewController : public AddressListViewController {
    Q_OBJECT
public:
    explicit ContactViewController(QWidget* parent = nullptr);

    myDelegate* delegate = nullptr;
    // The list the picks go to: the frequently used reviewers here.
    ChangyongList& dataModel() const { return *dataModel_; }

protected:
    ContactViewController(QString path, double timeoutSeconds, std::unique_ptr<ChangyongList> dataModel,
                          QWidget* parent);

    void rightBarButtonClick() override;
    void loadPickedStore() override;
    void pickedAdded(const Person& person) override;
    void pickedRemoved(int position) override;
    // Saves the list and hands the names back; a failed save is shown and keeps the screen open.
    void saveAndHandBack();

private:
    std::unique_ptr<ChangyongList> dataModel_;
};
