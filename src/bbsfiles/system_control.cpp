#include "bbsfiles/system_control.h"

#include <fstream>

#include "common/files.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "run/fatal_error.h"

namespace tarnvex {

void ApplySystemControlLine(std::string_view line, AddressList& addresses,
                            std::string& systemName) {
    WordCursor cursor{line};
    std::string_view keyword;
    std::string_view value;
    if (!TakeToken(cursor, keyword)) return;
    if (EqualsNoCase(keyword, "address")) {
        if (TakeToken(cursor, value)) addresses.emplace_back(value.substr(0, value.find('@')));
    } else if (EqualsNoCase(keyword, "name")) {
        if (!TakeToken(cursor, value)) return;
        // Everything behind the one space that ends the first word belongs to the name, so a
        // single trailing space after a one-word name is all that gets lost.
        systemName = value;
        const std::string_view rest = Rest(cursor);
        if (!rest.empty()) {
            systemName += ' ';
            systemName += rest;
        }
    }
}

void ReadSystemControlFrom(std::istream& stream, AddressList& addresses, std::string& systemName) {
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    while (ReadLine(reader, line)) {
        StripNewline(line);
        ApplySystemControlLine(line, addresses, systemName);
    }
}

AddressList ReadSystemControl(const std::string& path, std::string& systemName) {
    std::ifstream stream;
    if (!OpenInputFile(path, stream)) throw FatalError{ErrorCode::SystemControlNotFound};
    AddressList addresses;
    ReadSystemControlFrom(stream, addresses, systemName);
    if (addresses.empty()) throw FatalError{ErrorCode::NoAddresses};
    return addresses;
}

}  // namespace tarnvex
