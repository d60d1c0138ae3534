// For the writer and change report tests: a configuration with a group rule per letter.
#pragma once

#include <initializer_list>

#include "config/settings.h"

namespace tarnvex {

// A rule per letter, in order: access Normal, the letter as the prefix.
inline Configuration GroupRules(std::initializer_list<char> letters) {
    Configuration configuration;
    for (const char letter : letters) {
        GroupRule& rule = configuration.groupRules.emplace_back();
        rule.letter = letter;
        rule.prefix = std::string(1, letter);
        rule.access = "Normal";
    }
    return configuration;
}

}  // namespace tarnvex
