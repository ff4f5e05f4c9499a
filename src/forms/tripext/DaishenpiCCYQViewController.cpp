/*
 * Configures the trip-extension list with key "1" and ChuchaiyanqiCell cards. It also preloads
 * bundled sample forms from a resource while the server is asked.
 */
#include "forms/tripext/DaishenpiCCYQViewController.h"

#include "forms/tripext/ChuchaiyanqiCell.h"

namespace {

StateListViewController::Config daishenpiCCYQConfig() {
    auto config = chuchaiyanqilists::config(
        QStringLiteral("1"), QStringLiteral("ChuchaiyanqiCell"), [] { return new ChuchaiyanqiCell; }, 150);
    // The bundled sample forms show while the server is asked.
    config.preloadResource = QStringLiteral(":/chuchai.json");
    return config;
}

} // namespace

DaishenpiCCYQViewController::DaishenpiCCYQViewController(QWidget* parent)
    : ChuchaiyanqiStateList(daishenpiCCYQConfig(), &chuchaiyanqilists::showRecord,
                            &chuchaiyanqilists::openRecord, parent) {}
