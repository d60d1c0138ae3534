#include "platform/native.h"

namespace tarnvex {

std::string_view NativeLineEnd() {
    return "\n";
}

std::tm LocalTime(std::time_t now) {
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

}  // namespace tarnvex
