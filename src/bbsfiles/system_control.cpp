/*
 * Reads a system control file line by line and gives the addresses a lookup by value.
 * ReadSystemControl cuts the newline off each line and hands it to ApplySystemControlLine, which
 * adds what it finds to the one SystemControl in the result. An AddressTable built later from that
 * address list parses each entry once, and Find compares parsed addresses instead of their text.
 */
#include "bbsfiles/system_control.h"

#include <utility>

#include "common/ftn_address.h"
#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {

namespace {

// A tab is part of a word: "Address<TAB>2:240/1" is no address line. Said only where one of the
// two keywords was meant.
void CheckKeywordForTab(std::string_view keyword, std::int64_t lineNumber,
                        SystemControl& systemControl) {
    const std::size_t tab = keyword.find('\t');
    if (tab == std::string_view::npos) return;
    // For "Name<TAB>Mill" this is "Name", so the line gets a warning.
    const std::string_view meant = keyword.substr(0, tab);
    if (!EqualsNoCase(meant, "address") && !EqualsNoCase(meant, "name")) return;
    systemControl.warnings.push_back(KeyWithTabWarning(keyword, lineNumber));
}

}  // namespace

void ApplySystemControlLine(std::string_view line, std::int64_t lineNumber,
                            SystemControl& systemControl) {
    WordCursor cursor{line};
    std::string_view keyword;
    std::string_view value;
    if (!TakeToken(cursor, keyword)) return;
    // Only warns: a keyword with a tab in it equals none of the words below, so its line changes
    // nothing else.
    CheckKeywordForTab(keyword, lineNumber, systemControl);
    if (EqualsNoCase(keyword, "address")) {
        if (TakeToken(cursor, value)) systemControl.addresses.emplace_back(WithoutDomain(value));
    } else if (EqualsNoCase(keyword, "name")) {
        // A `name` line without a value leaves the name of an earlier line in place.
        if (!TakeToken(cursor, value)) return;
        // Everything behind the one space that ends the first word belongs to the name, so a
        // single trailing space after a one-word name is all that gets lost.
        std::string& name = systemControl.systemName.emplace(value);
        const std::string_view rest = Rest(cursor);
        if (!rest.empty()) {
            name += ' ';
            name += rest;
        }
    } else if (EqualsNoCase(keyword, "include")) {
        if (TakeToken(cursor, value)) systemControl.includes.emplace_back(value);
    }
}

ReadResult<SystemControl> ReadSystemControl(std::istream& stream) {
    ReadResult<SystemControl> result;
    SystemControl& systemControl = result.value;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        if (reader.LineNumber() == 1 && reader.SkippedByteOrderMark()) {
            systemControl.warnings.push_back(ByteOrderMarkWarning());
        }
        if (reader.CutLength() > 0) systemControl.warnings.push_back(LineCutWarning(reader));
        StripNewline(line);
        ApplySystemControlLine(line, reader.LineNumber(), systemControl);
    }
    // The status is set beside the value, so what the lines before the failure gave is kept.
    if (reader.Failed()) result.status = reader.ReadStatus();
    return result;
}

AddressTable::AddressTable(const AddressList& addresses, AddressOrigin origin)
    : texts_(addresses), origin_(std::move(origin)) {
    // One slot for each address, empty where the text is no address, so that a position here is
    // the same position in `texts_`.
    parsed_.reserve(addresses.size());
    for (const std::string& text : addresses)
        parsed_.push_back(ParseFtnAddress(text));
}

std::optional<std::size_t> AddressTable::Find(std::string_view address) const {
    const std::optional<FtnAddress> wanted = ParseFtnAddress(address);
    if (!wanted) return std::nullopt;
    // Of two entries with the same address the first one's position is returned.
    for (std::size_t i = 0; i < parsed_.size(); ++i) {
        if (parsed_[i] && SameAddress(*parsed_[i], *wanted)) return i;
    }
    return std::nullopt;
}

}  // namespace tarnvex
