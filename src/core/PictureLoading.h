#pragma once

#include <QString>

namespace ui {
class ImageView;
}

// Fetches the picture at `address` (http or https, 60-second time-out) and shows it in `view`
// once it has arrived; a reply that is not a picture clears the view. A failed transfer, or an
// address of another kind, leaves the view as it was and logs why.
void loadPicture(ui::ImageView* view, const QString& address);
