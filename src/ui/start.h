#pragma once

class velmora;

// Builds the main window and brings it up as the program does at start: stays on top when set,
// starts the update check, shows it. The window deletes itself when it is closed.
velmora *start_main_window();
