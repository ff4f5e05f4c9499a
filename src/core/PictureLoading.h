#pragma once

#include <QString>

namespace ui {
class ImageView;
}

// Fetches the picture at `address` (http or https, 60-second time-out) and shows it in `view`
// once it has arrived; a reply that is not a picture clears the view. A failed transfer, an error
// status or an address of another kind leaves the view as it was and logs why. Only the view's
// newest request is shown: an older one that answers later is dropped.
void loadPicture(ui::ImageView* view, const QString& address);
