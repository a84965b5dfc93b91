#include "start.h"

#include "display_file.h"
#include "velmora.h"

velmora *start_main_window() {
    // On the heap: a window replaced by the visible-units dialog deletes itself.
    auto *window = new velmora();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->stay_on_top_as_set();
    window->check_for_updates();
    window->show();
    display_file::remove_leftovers();
    return window;
}
