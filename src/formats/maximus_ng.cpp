#include "formats/maximus_ng.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <utility>

#include "bbsfiles/toml_document.h"
#include "common/text.h"
#include "common/version.h"
#include "formats/block_writer.h"
#include "formats/maximus3.h"
#include "formats/ng_old_file.h"

namespace tarnvex {
namespace {

// The bytes a basic string escapes: backslash, quote and the control characters.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (std::size_t byte = 0; byte < 256; ++byte)
        escaped[byte] = IsControlByte(static_cast<char>(byte));
    escaped['\\'] = true;
    escaped['"'] = true;
    return escaped;
}();

// Where the first byte at or after `from` that a basic string escapes stands; the size of
// `text` for none.
std::size_t NextEscaped(std::string_view text, std::size_t from) {
    while (from < text.size() && !kEscaped[static_cast<unsigned char>(text[from])])
        ++from;
    return from;
}

bool NeedsNoEscape(std::string_view text) {
    return NextEscaped(text, 0) == text.size();
}

// A basic string's text as AppendTomlString writes it, without the quotes; adds to `controls`
// what it put '?' for.
void PutEscaped(BlockWriter& writer, std::string_view text, ControlsInText& controls) {
    // Most texts need no escape: whole runs of plain bytes go in at once.
    std::size_t start = 0;
    for (std::size_t at = NextEscaped(text, 0); at < text.size(); at = NextEscaped(text, start)) {
        writer.Put(text.substr(start, at - start));
        start = at + 1;
        switch (text[at]) {
            case '\\':
                writer.Put("\\\\");
                break;
            case '"':
                writer.Put("\\\"");
                break;
            case '\t':
                writer.Put("\\t");
                break;
            default:
                // NG decodes no \u, and a control character stands in no text of the BBS.
                controls = controls | (text[at] == '\0' ? kNulInText : kControlInText);
                writer.Put('?');
        }
    }
    writer.Put(text.substr(start));
}

// A text known to need no escape goes in as it stands.
void PutText(BlockWriter& writer, std::string_view text, bool plain, ControlsInText& controls) {
    if (plain) {
        writer.Put(text);
    } else {
        PutEscaped(writer, text, controls);
    }
}

// An area's text, escaped once for all its tables.
void PutAreaText(BlockWriter& writer, std::string_view text, const NgAreaWriter::EscapedText& taken,
                 ControlsInText& controls) {
    writer.Put(taken.plain ? text : std::string_view(taken.escaped));
    controls = controls | taken.controls;
}

// The access and origin texts of the blocks: those of the rules and the default origin.
bool ConfigurationNeedsNoEscape(const Configuration& configuration) {
    if (!NeedsNoEscape(configuration.settings.originText)) return false;
    for (const GroupRule& rule : configuration.groupRules) {
        if (!NeedsNoEscape(rule.access) || !NeedsNoEscape(rule.originText)) return false;
        for (const AccessEntry& entry : rule.accessEntries) {
            if (!NeedsNoEscape(entry.access)) return false;
        }
    }
    for (const OverrideRule& rule : configuration.overrideRules) {
        if (!NeedsNoEscape(rule.access) || !NeedsNoEscape(rule.originText)) return false;
    }
    return true;
}

void PutKey(BlockWriter& writer, std::string_view key, std::string_view value,
            ControlsInText& controls) {
    writer.Put(key);
    writer.Put(" = \"");
    PutEscaped(writer, value, controls);
    writer.Put("\"\n");
}

void AppendDivision(std::string& out, const DivisionRule& division) {
    ControlsInText controls = kNoControls;  // the configuration's words hold none
    BlockWriter writer(
        out, 256 + 2 * division.name.size() + division.key.size() + division.access.size());
    writer.Put("[[division]]\n");
    PutKey(writer, "name", division.name, controls);
    PutKey(writer, "key", division.key, controls);
    PutKey(writer, "description", division.name, controls);
    PutKey(writer, "acs", division.access, controls);
    PutKey(writer, "display_file", {}, controls);
    writer.Put("level = 0\n\n");
    writer.Finish();
}

// NG's areas have no keyword of their own: their names show as "area NAME".
void AppendNgAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                      std::int32_t padWidth) {
    const std::size_t start = out.size();
    AppendMsgAreaName(out, prefix, number, padWidth);
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '.', '_');
}

// The read-only level whose writing Maximus 3 grants by Override lines, or kReadOnlyLevels.
std::size_t ReadOnlyLevel(const AreaAttributes& attributes) {
    return attributes.readOnly ? PrivilegeIndex(attributes.readOnlyLevel) : kReadOnlyLevels;
}

// What NG cannot say of an area: said of most areas on some systems, so made only where someone
// reads it (`texts`): the console counts these by kind and names the first.
Warning AreaWarning(WarningKind kind, Message message, const AreaBlock& block,
                    std::string_view name, std::initializer_list<std::string_view> values,
                    bool texts) {
    if (!texts) {
        Warning warning(kind, {}, block.tag);
        warning.block = name;
        return warning;
    }
    std::vector<std::string> slots{std::string(block.tag), std::string(name)};
    slots.insert(slots.end(), values.begin(), values.end());
    Warning warning = Warning::Said(kind, message, std::move(slots), block.tag);
    warning.block = name;
    return warning;
}

// What an area's texts held that NG's cannot, each said once per table.
void AddControlWarnings(const AreaBlock& block, std::string_view name, ControlsInText controls,
                        bool texts, std::vector<Warning>& warnings) {
    if ((controls & kControlInText) != 0) {
        warnings.push_back(AreaWarning(WarningKind::NgTextWithControl, Message::NgTextWithControl,
                                       block, name, {}, texts));
    }
    // Its strings end at a NUL: a raw one would have cut the text there.
    if ((controls & kNulInText) != 0) {
        warnings.push_back(AreaWarning(WarningKind::NgTextWithNul, Message::NgTextWithNul, block,
                                       name, {}, texts));
    }
}

// The purge limits the tosser's configuration gives beyond NG's 16 bits, said with their values.
void AddRenumWarnings(const AreaBlock& block, std::string_view name, bool texts,
                      std::vector<Warning>& warnings) {
    const bool max = NgRenumLimit(block.renumMax) != block.renumMax;
    const bool days = NgRenumLimit(block.renumDays) != block.renumDays;
    if (!max && !days) return;
    std::string maxValue;
    std::string daysValue;
    if (texts) {
        AppendDecimal(maxValue, block.renumMax);
        AppendDecimal(daysValue, block.renumDays);
    }
    const Message message = !days  ? Message::NgRenumMaxOver
                            : !max ? Message::NgRenumDaysOver
                                   : Message::NgRenumBothOver;
    warnings.push_back(AreaWarning(WarningKind::NgRenumOver, message, block, name,
                                   {max ? maxValue : daysValue, daysValue}, texts));
}

// Said once per prefix: it holds for every area of its rules alike.
Warning DottedPrefixWarning(std::string_view prefix) {
    return Warning::Said(WarningKind::NgCannotSay, Message::NgDottedPrefix, {std::string(prefix)},
                         prefix);
}

}  // namespace

ControlsInText AppendTomlString(std::string& out, std::string_view text) {
    BlockWriter writer(out, text.size() + 2);
    writer.Put('"');
    ControlsInText controls = kNoControls;
    PutEscaped(writer, text, controls);
    writer.Put('"');
    writer.Finish();
    return controls;
}

std::size_t NgPathLength(std::string_view sysPath, std::string_view path) {
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    const char first = path.empty() ? '\0' : ToUpperAscii(path[0]);
    const bool absolute =
        separator(first) || (path.size() >= 2 && path[1] == ':' && first >= 'A' && first <= 'Z');
    if (absolute || sysPath.empty()) return path.size();
    return sysPath.size() + (separator(sysPath.back()) ? 0 : 1) + path.size();
}

std::optional<Warning> UndotDivisionKey(std::string& key) {
    if (key.find('.') == std::string::npos) return std::nullopt;
    Warning warning =
        Warning::Said(WarningKind::NgCannotSay, Message::NgDottedDivisionKey, {key}, key);
    std::replace(key.begin(), key.end(), '.', '_');
    return warning;
}

std::int32_t NgRenumLimit(std::int32_t value) {
    return std::min(value, kNgRenumMax);
}

NgDivisions ChooseNgDivisions(const Configuration& configuration) {
    NgDivisions chosen;
    chosen.ofLetter.fill(-1);
    for (const GroupRule& rule : configuration.groupRules) {
        const auto letter = static_cast<unsigned char>(ToUpperAscii(rule.letter));
        if (chosen.ofLetter[letter] >= 0) continue;
        const DivisionRule* division = &configuration.settings.echoDivision;
        for (const DivisionRule& line : configuration.divisions) {
            if (static_cast<unsigned char>(line.letter) == letter) division = &line;
        }
        // Letters that name one key share its division, named by the first.
        std::size_t index = 0;
        while (index < chosen.divisions.size() &&
               !SameDivisionKey(chosen.divisions[index]->key, division->key)) {
            ++index;
        }
        if (index == chosen.divisions.size()) chosen.divisions.push_back(division);
        chosen.ofLetter[letter] = static_cast<std::int16_t>(index);
    }
    return chosen;
}

namespace {

// The keys of NG's area tables that this program writes, `color_support` among them.
constexpr std::string_view kWrittenKeys[] = {
    "name",      "description",   "acs",   "menu",      "division",
    "tag",       "path",          "owner", "origin",    "attach_path",
    "barricade", "color_support", "style", "renum_max", "renum_days",
};

// The keys the report names as the other formats' fields; any other key is one of the other
// lines, told as "key = value".
struct NgFieldKey {
    std::string_view key;
    BlockField field;
};

constexpr NgFieldKey kNgFieldKeys[] = {
    {"name", BlockField::Name},
    {"acs", BlockField::Access},
    {"style", BlockField::Type},
    {"tag", BlockField::Tag},
    {"description", BlockField::Description},
    {"path", BlockField::Path},
    {"origin", BlockField::Origin},
};

// A value that is no string or integer as its line says it; an array of words as the words.
std::string RawValue(std::string_view table, std::int64_t line) {
    std::size_t at = 0;
    for (std::int64_t i = 1; i < line && at != std::string_view::npos; ++i) {
        at = table.find('\n', at);
        if (at != std::string_view::npos) ++at;
    }
    if (at == std::string_view::npos) return {};
    std::string_view text = table.substr(at, table.find('\n', at) - at);
    const std::size_t equals = text.find('=');
    text = TrimWord(equals == std::string_view::npos ? text : text.substr(equals + 1), " \t\r");
    if (text.empty() || text.front() != '[') return std::string(text);
    std::string words;
    for (const char c : text) {
        if (c != '[' && c != ']' && c != '"') words += c;
    }
    return words;
}

std::array<std::string, kBlockFields> NgFieldValues(std::string_view table) {
    std::array<std::string, kBlockFields> values;
    const TomlRead read = ReadToml(table);
    std::vector<std::string> others;
    for (const TomlTable& parsed : read.document.tables) {
        if (!parsed.arrayElement || parsed.nested || parsed.name != "area") continue;
        for (const TomlField& field : parsed.fields) {
            std::string value;
            if (field.type == TomlType::String) {
                value = field.text;
            } else if (field.type == TomlType::Integer) {
                AppendDecimal(value, field.number);
            } else {
                value = RawValue(table, field.line);
            }
            const auto known =
                std::find_if(std::begin(kNgFieldKeys), std::end(kNgFieldKeys),
                             [&](const NgFieldKey& key) { return key.key == field.key; });
            if (known != std::end(kNgFieldKeys)) {
                values[static_cast<std::size_t>(known->field)] = std::move(value);
            } else if (field.key != "color_support" &&
                       std::find(std::begin(kWrittenKeys), std::end(kWrittenKeys), field.key) !=
                           std::end(kWrittenKeys)) {
                // The keys this program does not write stay as they stand: no change of its.
                others.push_back(field.key + " = " + value);
            }
        }
        break;
    }
    // NG's editor may order the keys its own way.
    std::sort(others.begin(), others.end());
    std::string& other = values[static_cast<std::size_t>(BlockField::Other)];
    for (const std::string& line : others) {
        if (!other.empty()) other += " / ";
        other += line;
    }
    return values;
}

}  // namespace

namespace {

// A basic string as the writer wrote it, its quote at `at`: a view of it where it holds no
// escape, else its value kept in `words`; empty where there is none.
std::string_view WrittenString(std::string_view text, std::size_t at,
                               std::list<std::string>& words) {
    if (at >= text.size() || text[at] != '"') return {};
    const std::size_t close = text.find('"', at + 1);
    const std::size_t escape = text.find('\\', at + 1);
    if (close != std::string_view::npos && (escape == std::string_view::npos || escape > close))
        return text.substr(at + 1, close - at - 1);
    std::string& value = words.emplace_back();
    if (ReadPlainString(text, at, &value) == std::string_view::npos) value.clear();
    return value;
}

// The tables the writer wrote for one area, read as it wrote them: each begins with its header
// line and its name. Of a text just written the change report takes names and texts alone, so
// the tags are left empty.
BlockText WrittenTables(std::string_view text) {
    constexpr std::string_view kHeader = "[[area]]\n";
    constexpr std::size_t kName = kHeader.size() + std::string_view("name = ").size();
    BlockText result;
    result.format = &kMaximusNgFormat;
    result.blocks.reserve(4);  // an area's blocks: as many as its group has rules, mostly few
    std::size_t at = 0;
    while (text.substr(at, kHeader.size()) == kHeader) {
        // The next table's header: the '[' of a style line stands behind a key.
        std::size_t end = at + kHeader.size();
        for (;;) {
            end = text.find('[', end);
            if (end == std::string_view::npos) {
                end = text.size();
                break;
            }
            if (text[end - 1] == '\n' && text.substr(end, kHeader.size()) == kHeader) break;
            ++end;
        }
        const std::string_view table = text.substr(at, end - at);
        result.blocks.push_back(ReadBlock{WrittenString(table, kName, result.words), {}, table});
        at = end;
    }
    return result;
}

}  // namespace

BlockText NgOwnBlocks::Split(std::string_view text, bool wholeFile) const {
    if (!wholeFile) return WrittenTables(text);
    BlockText result;
    NgAreas read;
    const NgAreas* parts = &read;
    // Only the old file has owners: another text holds no table of this program's.
    const bool isOld =
        old_ != nullptr && text.data() == old_->text.data() && text.size() == old_->text.size();
    if (isOld) {
        parts = &old_->parts;
    } else {
        read = ReadNgAreas(text);
    }
    if (parts->failure && parts->failure->problem == TomlProblem::Syntax) {
        std::string line;
        AppendDecimal(line, parts->failure->line);
        result.problemSaid = Said{Message::NgNotToml, {std::move(line)}};
        result.problem = Say(Language::Deutsch, *result.problemSaid);
        return result;
    }
    result.format = &kMaximusNgFormat;
    result.blocks.reserve(parts->tables.size());
    bool anyOwned = false;
    for (std::size_t i = 0; isOld && i < parts->tables.size(); ++i) {
        const NgTable& table = parts->tables[i];
        if (owners_[i] != NgOwner::Own) continue;
        anyOwned = true;
        if (table.kind != NgTableKind::Area) continue;
        // The old file's parts outlive the result: their names, and tags already upper-cased,
        // are taken as views.
        std::string_view tag = table.tag;
        const bool lower =
            std::any_of(tag.begin(), tag.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (lower) tag = result.words.emplace_back(UpperCased(table.tag));
        result.blocks.push_back(
            ReadBlock{table.name, tag, text.substr(table.begin, table.end - table.begin)});
    }
    // A file with no table of this program's is its first run on the system, as a missing one
    // would be: no list of every area as added.
    if (!anyOwned) {
        result.problemSaid = Said{Message::NgNoAreasOf, {std::string(kProgramName)}};
        result.problem = Say(Language::Deutsch, *result.problemSaid);
    }
    return result;
}

std::optional<std::string_view> NgOwnBlocks::OldFile() const {
    if (old_ == nullptr) return std::nullopt;
    return old_->text;
}

std::vector<FieldChange> NgOwnBlocks::Compare(std::string_view before,
                                              std::string_view after) const {
    std::vector<FieldChange> changes;
    if (before == after) return changes;
    std::array<std::string, kBlockFields> old = NgFieldValues(before);
    std::array<std::string, kBlockFields> now = NgFieldValues(after);
    for (std::size_t i = 0; i < kBlockFields; ++i) {
        if (old[i] == now[i]) continue;
        changes.push_back(
            FieldChange{static_cast<BlockField>(i), std::move(old[i]), std::move(now[i])});
    }
    return changes;
}

namespace {}  // namespace

NgAreaWriter::NgAreaWriter(const Configuration& configuration, const OldAreaFile* old)
    : old_(old),
      sysPath_(configuration.settings.ngSysPath),
      divisions_(ChooseNgDivisions(configuration)),
      configurationPlain_(ConfigurationNeedsNoEscape(configuration)),
      ownBlocks_(old, owners_) {
    const std::size_t count = divisions_.divisions.size();
    areasOf_.resize(count);
    divisionSlot_.assign(count, kNone);
    inPlace_.resize(count);
    inPlaceTaken_.assign(count, 0);
    divisionSame_.assign(count, false);
    divisionWritten_.assign(count, true);
    for (const DivisionRule* division : divisions_.divisions) {
        std::string& lines = divisionLines_.emplace_back("\"\nmenu = \"\"\ndivision = ");
        AppendTomlString(lines, division->key);
        lines += "\ntag = \"";
        AppendDivision(divisionTables_.emplace_back(), *division);
    }
    recordOf_.resize(count);
    recordEndIn_.assign(count, 0);
    AppendNgRecordHead(record_);
    if (old_ != nullptr) Classify();
}

void NgAreaWriter::WriteHeader(std::string& out) {
    // Where the old file holds nothing of the divisions written, it goes first, the division
    // tables in it, and the first division's areas go into the file as they come: the first
    // night, and most systems have one division.
    if (!merging_) PutMerged(out, nullptr, false);
}

bool NgAreaWriter::WriteBlock(std::string& out, const AreaBlock& block,
                              std::vector<Warning>& warnings) {
    const std::int16_t index =
        divisions_.ofLetter[static_cast<unsigned char>(ToUpperAscii(block.groupLetter))];
    if (index < 0) return false;
    const auto division = static_cast<std::size_t>(index);
    const AreaAttributes& attributes = block.attributes;
    if (!areaOpen_) {
        if (merging_) ForgetTablesAsTheyStand();
        areaOpen_ = true;
        areaDivision_ = division;
        areaStart_ = merging_ ? tables_.size() : areasOf_[division].size();
        areaFirstWritten_ = written_.size();
        if (merging_) areaTag_.assign(block.tag);
    }
    std::string& tables = merging_ ? tables_ : division == 0 ? out : areasOf_[division];
    const std::size_t tableStart = tables.size();

    // Every fixed text of a table takes less than this; an escape that needs more room makes it.
    constexpr std::size_t kFixedRoom = 400;
    const std::string& lines = divisionLines_[division];
    BlockWriter writer(tables, kFixedRoom + block.prefix.size() + PaddedNumberRoom(block.padWidth) +
                                   InfoTextRoom(block) + attributes.access.size() + lines.size() +
                                   block.tag.size() + block.messageBasePath.size() +
                                   attributes.originText.size());
    ControlsInText controls = kNoControls;
    // The keys in NG's order, the fixed lines between the values written as one piece each.
    writer.Put("[[area]]\nname = \"");
    // A '.' in a name is a level of NG's area names: the nearest name without one.
    const bool dotted = block.prefix.find('.') != std::string_view::npos;
    if (!dotted && NeedsNoEscape(block.prefix)) {
        const std::size_t nameStart = writer.Position();
        PutMsgAreaName(writer, block.prefix, block.number, block.padWidth);
        name_.assign(writer.From(nameStart));
    } else {
        name_.clear();
        AppendNgAreaName(name_, block.prefix, block.number, block.padWidth);
        PutText(writer, name_, false, controls);
    }
    if (dotted && dottedPrefixesSaid_.emplace(block.prefix).second) {
        warnings.push_back(DottedPrefixWarning(block.prefix));
    }
    const AreaTexts& area = TextsOf(block);
    writer.Put("\"\ndescription = \"");
    switch (block.descriptionMode) {
        case DescriptionMode::TagAndDescription:
            PutAreaText(writer, block.tag, area.tag, controls);
            writer.Put(" - ");
            PutAreaText(writer, block.description, area.description, controls);
            break;
        case DescriptionMode::Tag:
            PutAreaText(writer, block.tag, area.tag, controls);
            break;
        case DescriptionMode::Description:
            PutAreaText(writer, block.description, area.description, controls);
            break;
    }
    writer.Put("\"\nacs = \"");
    PutText(writer, attributes.access, configurationPlain_, controls);
    writer.Put(lines);
    PutAreaText(writer, block.tag, area.tag, controls);
    writer.Put("\"\npath = \"");
    PutAreaText(writer, block.messageBasePath, area.path, controls);
    writer.Put("\"\nowner = \"\"\norigin = \"");
    PutText(writer, attributes.originText, configurationPlain_, controls);
    writer.Put(
        block.squishFormat
            ? std::string_view("\"\nattach_path = \"\"\nbarricade = \"\"\ncolor_support = \"\"\n"
                               "style = [\"Squish\", \"Echo\", \"Pub\"")
            : std::string_view("\"\nattach_path = \"\"\nbarricade = \"\"\ncolor_support = \"\"\n"
                               "style = [\"*.MSG\", \"Echo\", \"Pub\""));
    if (attributes.realName) writer.Put(", \"RealName\"");
    // The nearest form of a level's write access is no write access at all: NG has no menu
    // overrides per area.
    if (attributes.readOnly) writer.Put(", \"ReadOnly\"");
    writer.Put("]\nrenum_max = ");
    writer.PutDecimal(NgRenumLimit(block.renumMax));
    writer.Put("\nrenum_days = ");
    writer.PutDecimal(NgRenumLimit(block.renumDays));
    writer.Put("\n\n");
    writer.Finish();

    Remember(tables, tableStart, block.tag, division);

    const std::size_t readOnlyLevel = ReadOnlyLevel(attributes);
    if (readOnlyLevel != kReadOnlyLevels) {
        warnings.push_back(AreaWarning(WarningKind::NgLevelWrite, Message::NgLevelWrite, block,
                                       name_, {kPrivilegeNames[readOnlyLevel].name},
                                       areaWarningTexts_));
    }
    if (attributes.addressIndex > 0) {
        char digits[24];
        const std::to_chars_result number =
            std::to_chars(std::begin(digits), std::end(digits), attributes.addressIndex);
        warnings.push_back(
            AreaWarning(WarningKind::NgOtherAddress, Message::NgOtherAddress, block, name_,
                        {std::string_view(digits, static_cast<std::size_t>(number.ptr - digits))},
                        areaWarningTexts_));
    }
    if (controls != kNoControls)
        AddControlWarnings(block, name_, controls, areaWarningTexts_, warnings);
    if (block.renumMax > kNgRenumMax || block.renumDays > kNgRenumMax)
        AddRenumWarnings(block, name_, areaWarningTexts_, warnings);
    return true;
}

void NgAreaWriter::Remember(const std::string& tables, std::size_t tableStart, std::string_view tag,
                            std::size_t division) {
    // Every area table has as many lines: no text written holds a line end.
    if (areaTableLines_ < 0) {
        areaTableLines_ = std::count(tables.begin() + static_cast<std::ptrdiff_t>(tableStart),
                                     tables.end(), '\n') -
                          1;
    }
    if (!merging_) {
        RecordAsWritten(tables, tableStart, division);
        return;
    }
    const std::string_view text = std::string_view(tables).substr(tableStart);
    bool same = false;
    bool asItStands = false;
    const std::size_t slot =
        SlotFor(tag, text.substr(0, text.size() - 1), division, same, asItStands);
    written_.push_back(Written{tableStart, tables.size(), slot, division, same, false, asItStands});
    if (slot == kNone) return;
    usedBy_[slot] = written_.size() - 1;
    if (owners_[slot] == NgOwner::Unproven) {
        owners_[slot] = NgOwner::Taken;
        ++taken_;
    } else if (!same) {
        KeepOtherKeys(slot, written_.back());
    }
}

bool NgAreaWriter::SameValues(std::size_t old, std::string_view text, NgTableKind kind) {
    const NgTable& table = old_->parts.tables[old];
    const std::string_view body = old_->text.substr(table.header, table.bodyEnd - table.header);
    if (body == text) return true;
    if (!hashed_[old]) {
        hashes_[old] = NgTableHash(body, kind);
        hashed_[old] = true;
    }
    return hashes_[old] == NgTableHash(text, kind);
}

std::size_t NgAreaWriter::NextInPlace(std::size_t division) {
    const std::vector<std::size_t>& tables = inPlace_[division];
    std::size_t& taken = inPlaceTaken_[division];
    while (taken < tables.size() && usedBy_[tables[taken]] != kNone)
        ++taken;
    return taken < tables.size() ? tables[taken] : kNone;
}

void NgAreaWriter::ForgetTablesAsTheyStand() {
    if (areaFirstWritten_ >= written_.size()) return;
    for (std::size_t w = areaFirstWritten_; w < written_.size(); ++w) {
        if (!written_[w].asItStands) return;
    }
    // Their bytes are the old file's, which go out where they stand.
    tables_.resize(areaStart_);
    for (std::size_t w = areaFirstWritten_; w < written_.size(); ++w)
        written_[w].begin = written_[w].end = areaStart_;
}

std::size_t NgAreaWriter::SlotFor(std::string_view tag, std::string_view text, std::size_t division,
                                  bool& same, bool& asItStands) {
    same = false;
    asItStands = false;
    if (slots_.tables.empty()) return kNone;
    const std::vector<NgTable>& tables = old_->parts.tables;
    // The next table in its place comes first in its tag's file order, where no table of the
    // tag stands elsewhere; a table of another division holds other values. So where it holds
    // tonight's bytes, it is the one the index would find.
    if (loose_.First(tag, tables) == kNone) {
        const std::size_t next = NextInPlace(division);
        if (next != kNone &&
            old_->text.substr(tables[next].header, tables[next].bodyEnd - tables[next].header) ==
                text) {
            same = true;
            asItStands = true;
            return next;
        }
    }
    if (!slotsIndexed_) {
        slots_.Index(tables);
        slotsIndexed_ = true;
    }
    const std::size_t first = slots_.First(tag, tables);
    // A table of the same values first, which stays as it stands; else an own one of the tag.
    for (std::size_t p = first; p != kNone; p = slots_.next[p]) {
        const std::size_t i = slots_.tables[p];
        if (usedBy_[i] == kNone && SameValues(i, text, NgTableKind::Area)) {
            same = true;
            return i;
        }
    }
    for (std::size_t p = first; p != kNone; p = slots_.next[p]) {
        const std::size_t i = slots_.tables[p];
        if (usedBy_[i] == kNone && owners_[i] == NgOwner::Own) return i;
    }
    return kNone;
}

namespace {

// The key of a `key = value` line and where its value starts; an empty key for another line.
std::string_view KeyOfLine(std::string_view line, std::size_t& value) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != '=' && !IsBlank(line[i]) && line[i] != '#')
        ++i;
    const std::string_view key = line.substr(start, i - start);
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (key.empty() || i == line.size() || line[i] != '=') return {};
    value = i + 1;
    while (value < line.size() && IsBlank(line[value]))
        ++value;
    return key;
}

}  // namespace

void NgAreaWriter::KeepOtherKeys(std::size_t slot, const Written& table) {
    const NgTable& old = old_->parts.tables[slot];
    const std::string_view text = old_->text.substr(old.header, old.bodyEnd - old.header);
    std::string colorSupport;
    std::string others;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos && at + 1 < text.size();) {
        const std::size_t start = at + 1;
        at = text.find('\n', start);
        const std::string_view line =
            text.substr(start, (at == std::string_view::npos ? text.size() : at + 1) - start);
        std::size_t value = 0;
        const std::string_view key = KeyOfLine(line, value);
        if (key.empty()) continue;
        if (key == "color_support") {
            colorSupport = TrimWord(line.substr(value), " \t\r\n");
        } else if (std::find(std::begin(kWrittenKeys), std::end(kWrittenKeys), key) ==
                   std::end(kWrittenKeys)) {
            others += line;
            if (others.back() != '\n') others += '\n';
        }
    }
    if (colorSupport.empty() && others.empty()) return;
    std::string patched(std::string_view(tables_).substr(table.begin, table.end - table.begin));
    if (!colorSupport.empty()) {
        constexpr std::string_view kEmpty = "color_support = \"\"";
        const std::size_t at = patched.find(kEmpty);
        if (at != std::string::npos) patched.replace(at + kEmpty.size() - 2, 2, colorSupport);
    }
    // The sysop's own keys go behind the last of NG's, before the blank line.
    patched.insert(patched.size() - 1, others);
    tables_.replace(table.begin, table.end - table.begin, patched);
    written_.back().end = table.begin + patched.size();
    written_.back().patched = true;
}

void NgAreaWriter::RecordAsWritten(const std::string& tables, std::size_t tableStart,
                                   std::size_t division) {
    // The table goes into the record with its blank line, as the file's bytes go into both.
    const std::size_t size = tables.size() - tableStart;
    recordBytes_ += size;
    if (division == 0) {
        const std::size_t header = emitted_ + firstDivisionBytes_;
        AppendNgRecordLine(places_, NgTableKind::Area, header - recordEnd_, size - 1,
                           areaTableLines_);
        recordEnd_ = header + size - 1;
        firstDivisionBytes_ += size;
        return;
    }
    // Where the division's tables go in the file is known at the end.
    std::size_t& end = recordEndIn_[division];
    AppendNgRecordLine(recordOf_[division], NgTableKind::Area,
                       tableStart == 0 ? kGapToCome : tableStart - end, size - 1, areaTableLines_);
    end = tableStart + size - 1;
}

void NgAreaWriter::RecordEmitted(std::string_view body, bool blankBehind, NgTableKind kind,
                                 bool own) {
    const std::size_t gap = own ? emitted_ - recordEnd_ : NgRecordEntry::kNoPlace;
    const std::int64_t lines = kind == NgTableKind::Area && own && areaTableLines_ >= 0
                                   ? areaTableLines_
                                   : std::count(body.begin(), body.end(), '\n');
    AppendNgRecordLine(places_, kind, gap, body.size(), lines);
    if (own) recordEnd_ = emitted_ + body.size();
    // The bytes stay where they are until PutRecord, where they follow each other as one piece:
    // a merged night's tables are most of the file.
    const std::string_view piece(body.data(), body.size() + (blankBehind ? 1 : 0));
    if (!recordTables_.empty()) {
        RecordPiece& last = recordTables_.back();
        if (last.blank && last.bytes.data() + last.bytes.size() == piece.data()) {
            last.bytes = std::string_view(last.bytes.data(), last.bytes.size() + piece.size());
            last.blank = blankBehind;
            return;
        }
    }
    recordTables_.push_back(RecordPiece{piece, blankBehind});
}

namespace {

void TakeText(std::string_view text, NgAreaWriter::EscapedText& into) {
    into.read = text;
    into.plain = NeedsNoEscape(text);
    into.escaped.clear();
    into.controls = kNoControls;
    if (into.plain) return;
    BlockWriter writer(into.escaped, 2 * text.size());
    PutEscaped(writer, text, into.controls);
    writer.Finish();
}

}  // namespace

const NgAreaWriter::AreaTexts& NgAreaWriter::TextsOf(const AreaBlock& block) {
    if (area_.known && block.tag == area_.tag.read && block.description == area_.description.read &&
        block.messageBasePath == area_.path.read) {
        return area_;
    }
    area_.known = true;
    TakeText(block.tag, area_.tag);
    TakeText(block.description, area_.description);
    TakeText(block.messageBasePath, area_.path);
    return area_;
}

void NgAreaWriter::WriteEnd(std::string& out, const std::function<void()>& flush) {
    if (merging_) {
        PutMerged(out, &flush, true);
    } else {
        std::size_t at = emitted_ + firstDivisionBytes_;
        for (std::size_t k = 1; k < divisions_.divisions.size(); ++k) {
            std::string& areas = areasOf_[k];
            if (areas.empty()) continue;
            std::string& lines = recordOf_[k];
            if (!lines.empty()) {
                PutNgRecordGap(lines, at - recordEnd_);
                recordEnd_ = at + recordEndIn_[k];
                places_ += lines;
                std::string().swap(lines);
            }
            at += areas.size();
            // A division's areas can be much of a large file: handed to the file as they are.
            flush();
            out.swap(areas);
            flush();
            std::string().swap(areas);
        }
    }
    if (old_ != nullptr) SayTablesOfTheSysop();
    ended_ = true;
}

void NgAreaWriter::PutRecord(const std::function<void(std::string_view)>& put) {
    recordBytes_ += record_.size();
    put(record_);
    record_.clear();
    for (const RecordPiece& piece : recordTables_) {
        put(piece.bytes);
        if (!piece.blank) put("\n");
        recordBytes_ += piece.bytes.size() + (piece.blank ? 0 : 1);
    }
    recordTables_.clear();
    if (!ended_) return;
    put(places_);
    std::string end;
    AppendNgRecordEnd(end, recordBytes_);
    put(end);
}

std::string_view NgAreaWriter::AreaText(std::string_view out, std::size_t start) {
    if (!areaOpen_) return {};
    // An area's tables all go into its group letter's division, one after the other.
    areaOpen_ = false;
    if (merging_) return std::string_view(tables_).substr(areaStart_);
    if (areaDivision_ == 0) return out.substr(start);
    return std::string_view(areasOf_[areaDivision_]).substr(areaStart_);
}

std::string_view NgAreaWriter::NameSpace(char groupLetter) const {
    const std::int16_t index =
        divisions_.ofLetter[static_cast<unsigned char>(ToUpperAscii(groupLetter))];
    if (index < 0) return {};
    return divisions_.divisions[static_cast<std::size_t>(index)]->key;
}

std::optional<Warning> NgAreaWriter::RefusedPath(std::string_view tag,
                                                 std::string_view path) const {
    // Most paths are far shorter: known to fit without a look at their form.
    if (sysPath_.size() + path.size() < kNgPathMax) return std::nullopt;
    const std::size_t length = NgPathLength(sysPath_, path);
    if (length <= kNgPathMax) return std::nullopt;
    std::string bytes;
    AppendDecimal(bytes, static_cast<std::int64_t>(length));
    return Warning::Said(
        WarningKind::NgPathTooLong,
        length != path.size() ? Message::NgPathTooLongWithSysPath : Message::NgPathTooLong,
        {std::string(tag), std::move(bytes)}, tag);
}

namespace {

std::unique_ptr<AreaWriter> MakeNgAreaWriter(const Configuration& configuration,
                                             const AddressTable& /*addresses*/,
                                             const OldAreaFile* old) {
    return std::make_unique<NgAreaWriter>(configuration, old);
}

}  // namespace

// Maximus NG's TOML keys; its read-only areas say so in `style`.
constexpr std::array<std::string_view, kBlockFields> kNgFieldLabels = {
    "name", "acs", "style", "tag", "description", "path", "origin", "style", ""};

const AreaFormat kMaximusNgFormat = {
    "maxng",                 // name
    "area ",                 // blockKeyword
    AppendNgAreaName,        // appendName
    MakeNgAreaWriter,        // makeWriter
    true,                    // merges
    nullptr,                 // splitBlocks
    nullptr,                 // compareBlocks
    &kNgFieldLabels,         // fieldLabels
    "areas/msg/areas.toml",  // ngAreaFile
    UndotDivisionKey,        // fixDivisionKey
    ReadNgOldFile,           // readOld
    NgRecordPath,            // recordPath
    ReadNgOldRecord,         // readRecord
    nullptr,                 // scanOld
};

}  // namespace tarnvex
