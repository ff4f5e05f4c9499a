/*
 * Runs the pick mode of the frequently used reviewers list. Each tap toggles a name in
 * selectedchangyong, and the row marks are read back from that list. handBack passes the list to
 * the delegate and then closes.
 */
#include "approvers/ChangyongfuheViewController.h"

#include "approvers/AddressTableViewCell.h"
#include "approvers/ChangyongDataModel.h"
#include "ui/TableView.h"

ChangyongfuheViewController::ChangyongfuheViewController(QWidget* parent)
    : ChangyongListViewController(QStringLiteral("常用复核人员"), std::make_unique<ChangyongDataModel>(),
                                  parent) {
    setObjectName(QStringLiteral("ChangyongfuheViewController"));
}

QString ChangyongfuheViewController::markFor(const ChangyongBook& person) const {
    // The mark follows the name rather than the row, so rows that share a name are marked or
    // unmarked together.
    return selectedchangyong.contains(person.nameText()) ? AddressTableViewCell::selectedImage
                                                         : AddressTableViewCell::unselectedImage;
}

void ChangyongfuheViewController::pickRow(int row) {
    const QString name = dataModel().changyongList.at(row).nameText();
    if (name.isEmpty())
        return; // a person without a name cannot be told apart from another one
    // A picked name is removed; any other name goes to the end, so tapping B then A gives [B, A].
    if (selectedchangyong.contains(name))
        selectedchangyong.removeOne(name);
    else
        selectedchangyong.append(name);
    // Every row of that name follows its mark.
    tableView()->reloadData();
}

void ChangyongfuheViewController::handBack() {
    if (changyongdelegate)
        changyongdelegate->didPickChangyong(selectedchangyong);
    close();
}
