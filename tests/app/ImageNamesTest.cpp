#include "ui/ImageView.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Every image the screens name in their code is among the app's resources: a missing one would
// leave its button blank or showing a stand-in title. ("image.png" is the file a photo form stores
// its photo under, not a resource; src/ui only speaks of image names in general.)
TEST(ImageNamesTest, EveryImageTheScreensNameIsInTheResources) {
    const QRegularExpression imageName(QStringLiteral(R"re("([A-Za-z0-9_@\-]+\.(?:png|jpg|JPG))")re"));
    QStringList missing;
    int named = 0;
    QDirIterator files(QStringLiteral(BRISVANE_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QStringLiteral("/src/ui/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        for (auto match = imageName.globalMatch(code); match.hasNext();) {
            const QString name = match.next().captured(1);
            if (name == QStringLiteral("image.png"))
                continue;
            ++named;
            if (ui::ImageView::imageNamed(name).isNull())
                missing << name + QStringLiteral(" (") + QFileInfo(path).fileName() + QStringLiteral(")");
        }
    }
    EXPECT_GT(named, 40);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}
