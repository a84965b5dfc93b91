#pragma once

// What the search module offers the program: answers for GNOME Shell's and KDE's desktop search
// over D-Bus (desktop_search.h), as a Qt plugin loaded only by `velmora --search-provider`, the
// command the session bus starts. The program talks to it through this abstract class only.

#include <QtPlugin>

class search_module {
  public:
    virtual ~search_module() = default;

    // Makes the application object, takes the bus names and answers until no question came for
    // a while; the program's exit status.
    virtual int run(int &argc, char **argv) = 0;
};

#define velmora_search_module_iid "io.github.velmora.Velmora.search_module/1"
Q_DECLARE_INTERFACE(search_module, velmora_search_module_iid)
