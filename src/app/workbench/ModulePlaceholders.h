#pragma once

#include "app/workbench/ModulePlaceholderViewController.h"

// Entry screens of the modules not built yet, under the names of the screens that will replace them.
// A module that builds its entry screen takes its placeholder out of this file.
