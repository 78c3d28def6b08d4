// One activity reaching into another: the check must refuse it.
#include "problems/lecons.h"

#include "core/seam.h"
#include "investigations/enquetes.h"
