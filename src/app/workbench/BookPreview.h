#pragma once

#include <QList>
#include <QMap>
#include <QString>

// One workbench group: its title and its items, each a map with "name" (the label, may be empty),
// "pic" (the icon's image name) and "vcstring" (the item's code, decimal digits).
struct BookPreview {
    QString title;
    QList<QMap<QString, QString>> images;
};
