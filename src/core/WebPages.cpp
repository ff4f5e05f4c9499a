/*
 * Keeps one process-wide page maker, replaced on each install; with none installed, makeWebPage
 * returns null.
 */
#include "core/WebPages.h"

namespace {
WebPageFactory& factory() {
    static WebPageFactory maker;
    return maker;
}
} // namespace

void setWebPageFactory(WebPageFactory maker) {
    factory() = std::move(maker);
}

ui::ViewController* makeWebPage(const QString& address) {
    return factory() ? factory()(address) : nullptr;
}
