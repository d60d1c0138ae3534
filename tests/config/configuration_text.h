// For tests: a configuration read from inline text instead of a file.
#pragma once

#include <sstream>
#include <string>

#include "config/settings.h"

namespace tarnvex {

inline Configuration ReadConfigurationText(const std::string& text) {
    std::istringstream stream(text);
    return ReadSettings(stream).value;
}

}  // namespace tarnvex
