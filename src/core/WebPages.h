#pragma once

#include <QString>

#include <functional>

namespace ui {
class ViewController;
}

// The web page screen for an address, for modules below the app that open pages (scanned codes).
// The app installs the maker of its web page screen at start-up; without one nothing is made.
using WebPageFactory = std::function<ui::ViewController*(const QString& address)>;
void setWebPageFactory(WebPageFactory factory);
ui::ViewController* makeWebPage(const QString& address);
