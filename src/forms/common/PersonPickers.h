#pragma once

#include <QStringList>

class changyongDelegate;
class changyongagentDelegate;
namespace ui {
class ViewController;
}

// The frequently used reviewers and agents lists, pushed in pick mode over a fill-in screen; they
// hand the pick to `delegate` and close themselves. Nothing opens without a navigation stack.
namespace personpickers {

void openReviewerPicker(ui::ViewController* screen, const QStringList& selected, changyongDelegate* delegate);
void openAgentPicker(ui::ViewController* screen, const QStringList& selected,
                     changyongagentDelegate* delegate);

} // namespace personpickers
