#pragma once

// What the window module offers the program. The window (Qt Widgets and all it brings) is a Qt
// plugin that the program loads only when it opens its window, so that an answer on the command
// line loads Qt Core alone. The program talks to it through this abstract class only.

#include <QString>
#include <QtPlugin>

class window_module {
  public:
    virtual ~window_module() = default;

    // Makes the application object from the program's arguments (Qt's own options among them),
    // speaks the language of `language_code` (empty: the desktop's), works in the user's data
    // folder when asked, opens the main window and runs until it closes; the program's exit
    // status.
    // `open_phrase`, when given, is typed into its panel once the window is up (see
    // VELMORA_WINDOW_BUS_NAME).
    virtual int run(int &argc, char **argv, const QString &language_code, bool in_data_folder,
                    const QString &open_phrase) = 0;
};

// A running window answers on the session bus under this name and path: Open(phrase) types the
// phrase's value and units into its panel, as a person would, and brings the window forward.
#define VELMORA_WINDOW_BUS_NAME "io.github.velmora.Velmora"
#define VELMORA_WINDOW_BUS_PATH "/io/github/velmora/Velmora"
#define VELMORA_WINDOW_BUS_INTERFACE "io.github.velmora.Velmora"

#define velmora_window_module_iid "io.github.velmora.Velmora.window_module/1"
Q_DECLARE_INTERFACE(window_module, velmora_window_module_iid)
