#pragma once

// The main window, where other builds and tools have always found it. It lives with the rest of
// the interface in src/ui.
// The window's own header, found on the include path (src/ui), not this file again.
#include <velmora.h>
