#include "core/PictureLoading.h"

#include "ui/Http.h"
#include "ui/ImageView.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

void loadPicture(ui::ImageView* view, const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        qWarning() << "loadPicture: not a web address:" << address;
        return;
    }
    ui::HttpOptions options;
    options.timeoutSeconds = 60;
    QPointer<ui::ImageView> target(view);
    ui::Http::get(
        url,
        [target, url](const ui::HttpReply& reply) {
            if (reply.transportError) {
                qWarning() << "loadPicture:" << url.toDisplayString() << reply.errorText;
                return;
            }
            if (!target)
                return;
            QPixmap picture;
            picture.loadFromData(reply.body);
            target->setImage(picture);
        },
        options, view);
}
