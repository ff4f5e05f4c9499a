#pragma once

#include "approvers/ChangyongList.h"

// The frequently used reviewers: "changyongList.plist", archive key "changyongList".
class ChangyongDataModel : public ChangyongList {
public:
    ChangyongDataModel();
};
