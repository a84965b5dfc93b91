#pragma once

// Velmora's names and object paths on the session bus; the interfaces they offer are the XML
// files in resources/dbus.
namespace bus_names {

// A running window: a second start and the desktop's search open their phrases in it.
inline constexpr char window[] = "io.github.velmora.Velmora";
inline constexpr char window_path[] = "/io/github/velmora/Velmora";

// The search program: GNOME Shell's search provider and KRunner's runner.
inline constexpr char gnome_search[] = "io.github.velmora.Velmora.SearchProvider";
inline constexpr char gnome_search_path[] = "/io/github/velmora/Velmora/SearchProvider";
inline constexpr char krunner[] = "io.github.velmora.Velmora.Runner";
inline constexpr char krunner_path[] = "/runner";

} // namespace bus_names
