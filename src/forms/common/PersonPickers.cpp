/*
 * Opens the reviewer or agent picker over a fill-in screen through one shared routine, which sets
 * the pre-selection and the delegate before pushing.
 */
#include "forms/common/PersonPickers.h"

#include "approvers/ChangyongagentViewController.h"
#include "approvers/ChangyongfuheViewController.h"
#include "ui/NavigationController.h"

namespace personpickers {

namespace {

// Works for any picker type that has these members.
template <class Picker, class Delegate>
void openPicker(ui::ViewController* screen, const QStringList& selected, Delegate* delegate) {
    ui::NavigationController* stack = screen->navigationController();
    if (!stack)
        return;
    // Pushed onto the screen's own stack, which takes the new picker.
    auto* picker = new Picker;
    picker->setHidesBottomBarWhenPushed(true);
    picker->selectedchangyong = selected;
    picker->changyongdelegate = delegate;
    // Set before the push, so the picker has it when it first loads.
    picker->pageflag = QStringLiteral("1");
    stack->push(picker, true);
}

} // namespace

void openReviewerPicker(ui::ViewController* screen, const QStringList& selected,
                        changyongDelegate* delegate) {
    openPicker<ChangyongfuheViewController>(screen, selected, delegate);
}

void openAgentPicker(ui::ViewController* screen, const QStringList& selected,
                     changyongagentDelegate* delegate) {
    openPicker<ChangyongagentViewController>(screen, selected, delegate);
}

} // namespace personpickers
