#pragma once

#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// One home category tile, as the resource "categorycy.json" lists them.
struct Categorycy {
    std::optional<QString> imageicon; // "pic": the icon's image name
    std::optional<QString> labeltext; // "name": shown under the icon; the web page's title
    std::optional<QString> url;       // when not empty, the tile opens this address
    std::optional<QString> id;

    static auto fields() {
        return std::tuple{jsonField("pic", &Categorycy::imageicon), jsonField("name", &Categorycy::labeltext),
                          jsonField("url", &Categorycy::url), jsonField("id", &Categorycy::id)};
    }
};

// The tiles of the resource file (":/categorycy.json" unless another path is given). Nothing when
// the file is missing or unreadable ("JSON File Fetch Failed") or does not decode as a list of
// tiles ("JSON Decode Failed"); the message goes to the console.
std::optional<QList<Categorycy>> readCategories(const QString& path = QStringLiteral(":/categorycy.json"));
