#pragma once

// The main window, where other builds and tools have always found it. It lives with the rest of
// the interface in src/ui.
#include "../ui/velmora.h"
