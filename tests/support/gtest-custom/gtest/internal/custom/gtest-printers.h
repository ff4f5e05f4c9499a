#pragma once

// GoogleTest includes this header from its printers, ahead of every expectation it prints; ours
// stands in for the installed one (which is empty), so the printers below reach every test source.
#include "support/QtPrinters.h"
