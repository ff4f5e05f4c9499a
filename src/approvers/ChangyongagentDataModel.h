#pragma once

#include "approvers/ChangyongList.h"

// The frequently used agents: "changyongagentList.plist", archive key "changyongagentList".
class ChangyongagentDataModel : public ChangyongList {
public:
    ChangyongagentDataModel()
        : ChangyongList(QStringLiteral("changyongagentList.plist"), QStringLiteral("changyongagentList")) {}
};
