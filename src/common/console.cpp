#include "common/console.h"

namespace tarnvex {
namespace {

constexpr std::string_view kProgressBefore = "Area: ";
// Blanks out what a longer earlier tag left, then returns to the start of the console line.
constexpr std::string_view kProgressAfter = "                                        \r";

}  // namespace

void PrintWarning(std::ostream& console, std::string_view text) {
    console << "\nWarning: " << text << '\n';
    console.flush();
}

void PrintProgress(std::ostream& console, std::string_view tag) {
    console << kProgressBefore << tag << kProgressAfter;
    console.flush();
}

}  // namespace tarnvex
