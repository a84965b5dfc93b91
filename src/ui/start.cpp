#include "start.h"

#include "display_file.h"
#include "velmora.h"

#include <QTimer>

velmora *start_main_window() {
    // On the heap: a window replaced by the visible-units dialog deletes itself.
    auto *window = new velmora();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->stay_on_top_as_set();
    window->check_for_updates();
    window->show();
    // Where the desktop put it, its frame known: within the screen's available area, its title
    // bar on the screen even where the screen is shorter than the window.
    QTimer::singleShot(0, window, [window] { window->keep_on_screen_as_placed(); });
    display_file::remove_leftovers();
    return window;
}
