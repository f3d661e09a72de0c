#pragma once
// Kept so that suites written before the shared folder existed still build.
#include "tests/support/TempFolder.h"
