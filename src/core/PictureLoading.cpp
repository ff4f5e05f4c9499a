/*
 * Starts a download of a picture and shows it in an image view when the reply arrives. Each
 * request is tagged with a rising number stored on the view. The reply callback shows the picture
 * only if the view still exists and that tag is still the view's newest, so a slower, older reply
 * cannot overwrite a newer picture.
 */
#include "core/PictureLoading.h"

#include "ui/Http.h"
#include "ui/ImageView.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

namespace {

// Each view remembers its newest request, so an older reply that arrives later never replaces it.
const char* const latestRequestProperty = "brisvane.latestPicture";

quint64 markNewestRequest(ui::ImageView* view) {
    // One counter serves all views, so each tag is unique and later requests always get larger
    // numbers.
    static quint64 counter = 0;
    view->setProperty(latestRequestProperty, ++counter);
    return counter;
}

bool isNewestRequest(const ui::ImageView* view, quint64 request) {
    return view->property(latestRequestProperty).toULongLong() == request;
}

} // namespace

void loadPicture(ui::ImageView* view, const QString& address) {
    if (!view)
        return;
    const quint64 request = markNewestRequest(view); // a refused address also supersedes older ones
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        qWarning() << "loadPicture: not a web address:" << address;
        return;
    }
    ui::HttpOptions options;
    options.timeoutSeconds = 60;
    // The QPointer becomes null if the view is deleted before the reply comes, and the callback
    // checks it before touching the view.
    QPointer<ui::ImageView> target(view);
    ui::Http::get(
        url,
        [target, url, request](const ui::HttpReply& reply) {
            if (reply.transportError || reply.status >= 400) {
                qWarning() << "loadPicture:" << url.toDisplayString() << reply.status << reply.errorText;
                return;
            }
            if (!target || !isNewestRequest(target, request))
                return;
            QPixmap picture;
            picture.loadFromData(reply.body);
            target->setImage(picture);
        },
        options, view);
}
