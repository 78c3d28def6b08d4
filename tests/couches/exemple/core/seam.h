#pragma once
// A logic header that leans on the main window: the check must refuse it.

#include "shell/ecrans/mdi1.h"
