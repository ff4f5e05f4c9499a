/*
 * Makes the agents screen over the agents file. In picking mode a tap replaces `selectedchangyong`
 * with the row's name and company, reports it to the delegate if one is set, and closes the
 * screen.
 */
#include "approvers/ChangyongagentViewController.h"

#include "approvers/ChangyongagentDataModel.h"

ChangyongagentViewController::ChangyongagentViewController(QWidget* parent)
    : ChangyongListViewController(QStringLiteral("常用代理人员"), std::make_unique<ChangyongagentDataModel>(),
                                  parent) {
    setObjectName(QStringLiteral("ChangyongagentViewController"));
}

void ChangyongagentViewController::pickRow(int row) {
    const ChangyongBook& person = dataModel().changyongList.at(row);
    // Missing fields become empty text, so the pick always has exactly two entries.
    selectedchangyong = {person.nameText(), person.companyText()};
    if (changyongdelegate)
        changyongdelegate->didPickChangyongagent(selectedchangyong);
    close();
}
