#pragma once

#include <QString>

namespace ui {
class ViewController;
}

// Pushes the person detail screen ("MyInfoViewController" of the main storyboard) over `from`,
// showing the given values instead of the signed-in user's. Nothing when the scene is missing or
// of another kind, or `from` has no navigation stack.
void showPersonDetail(ui::ViewController* from, const QString& username, const QString& company,
                      const QString& dept, const QString& number);
