#pragma once

#include <locale.h>

namespace sorvanta {

// The engine's texts never follow the process's locale: a desktop toolkit sets
// the user's locale at start-up, which would make "%7.1f" write "12,5" and strtod
// stop at the point. While a CLocaleScope lives, the calling thread formats and
// reads numbers the C way ("12.5"); the previous locale comes back after it.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace sorvanta
