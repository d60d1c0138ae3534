// For the block writer tests: the worked example block, and the line ends of the file.
#pragma once

#include <string>

#include "formats/area_block.h"

namespace tarnvex {

// Test blocks are written with "\n"; the file has CR LF.
inline std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The worked example: the rule's seventh block of DEMO.TALK, Worthy, read-only up to Worthy,
// real names, address 2 with the origin North Gate.
inline AreaBlock WorkedBlock() {
    AreaBlock block;
    block.prefix = "E";
    block.number = 7;
    block.tag = "DEMO.TALK";
    block.description = "Talk about demos";
    block.messageBasePath = "D:\\MSGS\\DEMOTALK";
    block.squishFormat = true;
    block.attributes.access = "Worthy";
    block.attributes.realName = true;
    block.attributes.readOnly = true;
    block.attributes.readOnlyLevel = 'W';
    block.attributes.addressIndex = 2;
    block.attributes.originText = "North Gate";
    block.padWidth = 3;
    block.descriptionMode = DescriptionMode::TagAndDescription;
    return block;
}

}  // namespace tarnvex
