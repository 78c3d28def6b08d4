// The program put together may include every folder.
#include "core/seam.h"
#include "editor/editionlecon.h"
#include "management/inscriptions.h"
