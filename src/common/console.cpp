#include "common/console.h"

namespace tarnvex {

void PrintWarning(std::ostream& console, std::string_view text) {
    console << "\nWarning: " << text << '\n';
    console.flush();
}

}  // namespace tarnvex
