#include "platform/native.h"

namespace tarnvex {

std::string_view NativeLineEnd() {
    return "\r\n";
}

std::tm LocalTime(std::time_t now) {
    std::tm parts{};
    localtime_s(&parts, &now);
    return parts;
}

}  // namespace tarnvex
