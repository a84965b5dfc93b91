#pragma once

#include <QLibrary>

namespace units {

// A system library loaded by its soname when first needed instead of linked, so that a start
// that never needs it does not load it; its functions are looked up by name. It stays loaded for
// the rest of the run (QLibrary's destructor leaves it).
class late_library {
  public:
    // From the system's library path, as if linked.
    explicit late_library(const char *soname) : library_(QString::fromLatin1(soname)) {
        loaded_ = library_.load();
    }

    // Sets `function` to the library's function `name`; false when it or the library is missing.
    template <typename Function> bool find(const char *name, Function &function) {
        function = loaded_ ? reinterpret_cast<Function>(library_.resolve(name)) : nullptr;
        return function != nullptr;
    }

  private:
    QLibrary library_;
    bool loaded_ = false;
};

} // namespace units
