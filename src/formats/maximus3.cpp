#include "formats/maximus3.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/text.h"
#include "formats/area_format.h"
#include "formats/block_writer.h"
#include "formats/read_back.h"

namespace tarnvex {
namespace {

constexpr std::string_view kAreaKeyword = "MsgArea ";
constexpr std::size_t kValueColumn = 16;  // a keyword line's value starts behind this many

// The message menu's option types that put a message into the current area. Msg_Change counts:
// it rewrites a message there.
constexpr std::array<std::string_view, 5> kWritingOptions = {
    "        Override MESSAGE Msg_Enter >", "        Override MESSAGE Msg_Reply >",
    "        Override MESSAGE Msg_Forward >", "        Override MESSAGE Msg_Upload >",
    "        Override MESSAGE Msg_Change >"};

// The first byte that ends a value for SILT: its comment marks ';' and '%', NUL (the end of a C
// string) and ^Z (the end of a file read in DOS text mode).
std::size_t FindValueEnd(std::string_view text) {
    std::size_t first = std::string_view::npos;
    for (const char end : {';', '%', '\0', '\x1a'})
        first = std::min(first, text.find(end));
    return first;
}

bool HoldsValueEnd(std::string_view text) {
    return FindValueEnd(text) != std::string_view::npos;
}

// Values known to hold no value end need no look at each byte again: those of the configuration
// (access and origin texts), those every block of an area shares (tag, path, description).
struct KnownClean {
    bool configuration = false;
    bool area = false;
};

SiltLoss ValueLoss(std::string_view value, std::size_t lineLimit, bool knownClean) {
    if (!knownClean && HoldsValueEnd(value)) return SiltLoss::Character;
    if (kValueColumn + value.size() > lineLimit) return SiltLoss::Length;
    return SiltLoss::None;
}

std::size_t DigitCount(std::int64_t number) {
    std::size_t count = number < 0 ? 2 : 1;
    for (number /= 10; number != 0; number /= 10)
        ++count;
    return count;
}

// Blanks a negative pad width would put behind the number end SILT's name: they are left off.
std::int32_t NamePadWidth(std::int32_t padWidth) {
    return padWidth > 0 ? padWidth : 0;
}

// A dot or blank in a prefix ends the name for SILT; NUL or ^Z its line.
SiltLoss PrefixLoss(std::string_view prefix) {
    for (char c : prefix) {
        if (c == '.') return SiltLoss::Dot;
        if (c == ' ' || c == '\t') return SiltLoss::Blank;
        if (c == '\0' || c == '\x1a') return SiltLoss::Character;
    }
    return SiltLoss::None;
}

// No number has more than eleven characters.
constexpr std::size_t kLongestNumber = 11;

bool NameFitsAnyNumber(std::string_view prefix, std::int32_t padWidth) {
    const std::size_t width = static_cast<std::size_t>(NamePadWidth(padWidth));
    return kAreaKeyword.size() + prefix.size() + std::max(kLongestNumber, width) <= kSiltLineLimit;
}

SiltLoss NameLoss(const AreaBlock& block) {
    const SiltLoss prefixLoss = PrefixLoss(block.prefix);
    if (prefixLoss != SiltLoss::None) return prefixLoss;
    const std::size_t width = static_cast<std::size_t>(NamePadWidth(block.padWidth));
    const std::size_t length =
        kAreaKeyword.size() + block.prefix.size() + std::max(DigitCount(block.number), width);
    return length > kSiltLineLimit ? SiltLoss::Length : SiltLoss::None;
}

// SILT reads an origin address relative to the main one: what it leaves out, the main address
// fills in. Only a whole zone:net/node.point is written, so it means what MAX.CTL says; empty when
// the address is not whole.
std::string_view WholeOriginAddress(const std::vector<std::string>& wholeAddresses,
                                    std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= wholeAddresses.size()) return {};
    return wholeAddresses[static_cast<std::size_t>(index)];
}

// Ends a line whose value may hold what SILT would not read: the value is cut to what it reads
// and trailing blanks left by the cut go, as do those behind a keyword without a value.
SiltLoss EndCutLine(BlockWriter& writer, std::size_t lineStart, std::size_t valueStart,
                    bool knownClean) {
    SiltLoss loss = SiltLoss::None;
    const std::size_t end =
        knownClean ? std::string_view::npos : FindValueEnd(writer.From(valueStart));
    if (end != std::string_view::npos) {
        writer.CutTo(valueStart + end);
        loss = SiltLoss::Character;
    }
    if (writer.Position() - lineStart > kSiltLineLimit) {
        writer.CutTo(lineStart + kSiltLineLimit);
        if (loss == SiltLoss::None) loss = SiltLoss::Length;
    }
    if (loss != SiltLoss::None || writer.Position() == valueStart) {
        while (writer.Position() > lineStart && (writer.Last() == ' ' || writer.Last() == '\t'))
            writer.CutTo(writer.Position() - 1);
    }
    writer.Put(kLineEnd);
    return loss;
}

// A keyword without a value is written without the blanks that would have led to it.
inline void PutKeywordLine(BlockWriter& writer, std::string_view keyword, std::string_view value) {
    if (value.empty()) {
        writer.Put(keyword.substr(0, keyword.find_last_not_of(' ') + 1));
    } else {
        writer.Put(keyword);
        writer.Put(value);
    }
    writer.Put(kLineEnd);
}

std::string_view FieldName(MsgAreaField field) {
    switch (field) {
        case MsgAreaField::Name:
            return "Name";
        case MsgAreaField::Access:
            return "ACS";
        case MsgAreaField::Tag:
            return "Tag";
        case MsgAreaField::Path:
            return "Path";
        case MsgAreaField::None:
            break;
    }
    return "";
}

std::string_view LossReason(SiltLoss loss, Language language) {
    switch (loss) {
        case SiltLoss::Character:
            return Pattern(language, Message::LossCharacter);
        case SiltLoss::Length:
            return Pattern(language, Message::LossLength);
        case SiltLoss::Dot:
            return Pattern(language, Message::LossDot);
        case SiltLoss::Blank:
            return Pattern(language, Message::LossBlank);
        case SiltLoss::None:
            break;
    }
    return "";
}

// A read-only level that names no privilege reads as plain read-only, as in the 2.x file; the
// kReadOnlyLevels: no Override lines.
std::size_t ReadOnlyLevel(const AreaAttributes& attributes) {
    return attributes.readOnly ? PrivilegeIndex(attributes.readOnlyLevel) : kReadOnlyLevels;
}

// The room a block takes.
std::size_t BlockRoom(const AreaBlock& block, std::string_view originAddress) {
    // Every fixed text of a block, the five Override lines of a level among them, takes less
    // than this.
    constexpr std::size_t kFixedRoom = 512;
    return kFixedRoom + block.prefix.size() + PaddedNumberRoom(NamePadWidth(block.padWidth)) +
           block.attributes.access.size() + InfoTextRoom(block) + block.tag.size() +
           block.messageBasePath.size() + 2 * originAddress.size() +
           block.attributes.originText.size();
}

// The first value, in the order of the lines, that SILT would not read whole and that leaves the
// block out.
void CheckLeftOut(const AreaBlock& block, KnownClean known, MsgAreaResult& result) {
    const struct {
        MsgAreaField field;
        SiltLoss loss;
    } checks[] = {
        {MsgAreaField::Name, NameLoss(block)},
        {MsgAreaField::Access,
         ValueLoss(block.attributes.access, kSiltLineLimit, known.configuration)},
        {MsgAreaField::Tag, ValueLoss(block.tag, kSiltLineLimit, known.area)},
        {MsgAreaField::Path, ValueLoss(block.messageBasePath, kSiltPathLineLimit, known.area)},
    };
    for (const auto& check : checks) {
        if (check.loss != SiltLoss::None) {
            result.leftOutFor = check.field;
            result.leftOutBecause = check.loss;
            return;
        }
    }
}

// An access SILT reads whole: no value end, and short enough for its line.
bool AccessFits(std::string_view access) {
    return ValueLoss(access, kSiltLineLimit, false) == SiltLoss::None;
}

bool IsKeyBreak(char c) {
    return c == '.' || c == ';' || c == '%' || c == '\0' || c == '\x1a';
}

// The line that opens a division, or why SILT would not read its key and ACS whole. Only the
// description, the rest of the line, may be cut.
SiltLoss MakeDivisionLine(const DivisionRule& rule, std::string& line, SiltLoss& descriptionCut) {
    const std::string_view access = rule.access.empty() ? kMsgDivisionAccess : rule.access;
    if (const SiltLoss keyLoss = PrefixLoss(rule.key); keyLoss != SiltLoss::None) return keyLoss;
    for (const std::string_view word : {std::string_view(rule.key), access}) {
        if (HoldsValueEnd(word)) return SiltLoss::Character;
        if (word.find_first_of(kBlanks) != std::string_view::npos) return SiltLoss::Blank;
    }
    line = kMsgDivisionBegin;
    line += ' ';
    line += rule.key;
    line += ' ';
    line += access;
    line += " . ";
    if (line.size() >= kSiltLineLimit) return SiltLoss::Length;
    const std::size_t descriptionStart = line.size();
    line += rule.name;
    descriptionCut = SiltLoss::None;
    const std::size_t end = FindValueEnd(std::string_view(line).substr(descriptionStart));
    if (end != std::string_view::npos) {
        line.resize(descriptionStart + end);
        descriptionCut = SiltLoss::Character;
    }
    if (line.size() > kSiltLineLimit) {
        line.resize(kSiltLineLimit);
        if (descriptionCut == SiltLoss::None) descriptionCut = SiltLoss::Length;
    }
    while (line.back() == ' ' || line.back() == '\t')
        line.pop_back();
    line += kLineEnd;
    return SiltLoss::None;
}

Warning DivisionWarning(WarningKind kind, std::string_view key, Message message, SiltLoss loss,
                        Language language) {
    return Warning(
        kind, Say(language, message, {kMsgDivisionBegin, key, LossReason(loss, language)}), key);
}

}  // namespace

std::optional<Warning> FixMsgDivisionKey(std::string& key) {
    if (std::none_of(key.begin(), key.end(), IsKeyBreak)) return std::nullopt;
    Warning warning = Warning::Said(WarningKind::BlockCut, Message::DivisionKeyFixed, {key}, key);
    std::replace_if(key.begin(), key.end(), IsKeyBreak, '_');
    return warning;
}

bool CarriesConfiguration(const Configuration& configuration) {
    const Settings& settings = configuration.settings;
    if (HoldsValueEnd(settings.originText)) return false;
    for (const GroupRule& rule : configuration.groupRules) {
        if (PrefixLoss(rule.prefix) != SiltLoss::None ||
            !NameFitsAnyNumber(rule.prefix, settings.padWidth) || !AccessFits(rule.access) ||
            HoldsValueEnd(rule.originText)) {
            return false;
        }
        for (const AccessEntry& entry : rule.accessEntries) {
            if (!AccessFits(entry.access)) return false;
        }
    }
    for (const OverrideRule& rule : configuration.overrideRules) {
        if (!AccessFits(rule.access) || HoldsValueEnd(rule.originText)) return false;
    }
    return true;
}

MsgAreaWriter::MsgAreaWriter(const Configuration& configuration, const AddressTable& addresses)
    : addressFile_(addresses.File()),
      language_(configuration.settings.language),
      configurationCarried_(CarriesConfiguration(configuration)) {
    for (const std::string& address : addresses.Texts())
        wholeAddresses_.push_back(WholeAddressWithPoint(address));
    ChooseDivisions(configuration);
}

// A group's division: its `division` line, else the `echodivision` line where there is one
// (without one, as before there were divisions, none). The divisions stand in the order of their
// lines; letters that name one key share the first's division.
void MsgAreaWriter::ChooseDivisions(const Configuration& configuration) {
    divisionOf_.fill(kOutside);
    const DivisionRule& echo = configuration.settings.echoDivision;
    std::array<const DivisionRule*, 256> ruleOf{};
    for (const GroupRule& group : configuration.groupRules) {
        const auto letter = static_cast<unsigned char>(ToUpperAscii(group.letter));
        ruleOf[letter] = echo.line != 0 ? &echo : nullptr;
        for (const DivisionRule& rule : configuration.divisions) {
            if (static_cast<unsigned char>(rule.letter) == letter) ruleOf[letter] = &rule;
        }
    }
    std::vector<const DivisionRule*> rules;
    for (const DivisionRule& rule : configuration.divisions)
        rules.push_back(&rule);
    if (echo.line != 0) rules.push_back(&echo);
    std::stable_sort(rules.begin(), rules.end(), [](const DivisionRule* a, const DivisionRule* b) {
        return a->line < b->line;
    });
    for (const DivisionRule* rule : rules) {
        if (std::find(ruleOf.begin(), ruleOf.end(), rule) == ruleOf.end()) continue;
        std::size_t index = 0;
        while (index < divisions_.size() && !EqualsNoCase(divisions_[index].key, rule->key))
            ++index;
        if (index == divisions_.size()) {
            Division division;
            SiltLoss descriptionCut = SiltLoss::None;
            const SiltLoss loss = MakeDivisionLine(*rule, division.line, descriptionCut);
            if (loss != SiltLoss::None) {
                warnings_.push_back(DivisionWarning(WarningKind::BlockLeftOut, rule->key,
                                                    Message::DivisionKeyLost, loss, language_));
                continue;
            }
            if (descriptionCut != SiltLoss::None) {
                warnings_.push_back(DivisionWarning(WarningKind::BlockCut, rule->key,
                                                    Message::DivisionDescriptionCut, descriptionCut,
                                                    language_));
            }
            division.key = rule->key;
            divisions_.push_back(std::move(division));
        }
        for (std::size_t letter = 0; letter < ruleOf.size(); ++letter) {
            if (ruleOf[letter] == rule) divisionOf_[letter] = static_cast<std::int16_t>(index);
        }
    }
}

void MsgAreaWriter::WriteHeader(std::string& out) {
    out += '%';
    out += kLineEnd;
    AppendCreatedByLine(out, language_);
    AppendSaid(out, language_, Message::MsgAreaHeader);
    out += kLineEnd;
    out += '%';
    out += kLineEnd;
}

std::string& MsgAreaWriter::WaitingBlocks::For(bool newArea) {
    constexpr std::size_t kPiece = 1 << 20;
    if (pieces.empty() || (newArea && pieces.back().size() >= kPiece))
        pieces.emplace_back().reserve(kPiece + kPiece / 16);
    return pieces.back();
}

bool MsgAreaWriter::WriteBlock(std::string& out, const AreaBlock& block,
                               std::vector<Warning>& warnings) {
    // Without divisions every block goes out as it comes, as before there were any; with them
    // the first division's do, and the others wait. The blocks of an area follow each other,
    // with its tag.
    std::string* target = &out;
    Division* division = nullptr;
    std::int16_t index = kOutside;
    if (!divisions_.empty()) {
        index = divisionOf_[static_cast<unsigned char>(ToUpperAscii(block.groupLetter))];
        if (index != kOutside) division = &divisions_[static_cast<std::size_t>(index)];
        const bool newArea = !areaKnown_ || block.tag != areaTag_;
        if (index != 0) target = &(division == nullptr ? outside_ : division->blocks).For(newArea);
    }
    const std::size_t before = target->size();
    if (index == 0 && !division->written) *target += division->line;
    const std::size_t blockStart = target->size();
    const MsgAreaResult result = Write(*target, block);
    if (!result.Clean()) AddMsgAreaWarnings(block, result, addressFile_, language_, warnings);
    if (!result.Written()) {
        target->resize(before);
        return false;
    }
    if (divisions_.empty()) return true;
    if (division != nullptr) division->written = true;
    if (!areaOpen_) {
        areaOpen_ = true;
        areaDivision_ = index;
        areaStart_ = blockStart;
    }
    return true;
}

void MsgAreaWriter::WriteEnd(std::string& out, const std::function<void()>& flush) {
    if (divisions_.empty()) return;
    const auto putEnd = [&out] {
        out += kMsgDivisionEnd;
        out += kLineEnd;
    };
    // What waits goes out without a second copy where the flush has emptied `out`.
    const auto put = [&out, &flush](WaitingBlocks& blocks) {
        for (std::string& piece : blocks.pieces) {
            flush();
            if (out.empty()) {
                out.swap(piece);
            } else {
                out += piece;
            }
            std::string().swap(piece);
        }
    };
    if (divisions_.front().written) putEnd();
    // A division without a block gets no lines: SILT would make an empty menu of it.
    for (std::size_t index = 1; index < divisions_.size(); ++index) {
        Division& division = divisions_[index];
        if (!division.written) continue;
        out += division.line;
        put(division.blocks);
        putEnd();
    }
    put(outside_);
}

std::string_view MsgAreaWriter::AreaText(std::string_view out, std::size_t start) {
    if (!areaOpen_) return out.substr(start);
    areaOpen_ = false;
    if (divisions_.empty()) return out.substr(start);
    // The area's piece is the last: its blocks came last.
    if (areaDivision_ == kOutside)
        return std::string_view(outside_.pieces.back()).substr(areaStart_);
    const Division& division = divisions_[static_cast<std::size_t>(areaDivision_)];
    const std::string_view blocks = areaDivision_ == 0 ? out : division.blocks.pieces.back();
    areaText_.assign(division.line);
    areaText_.append(blocks.substr(areaStart_));
    return areaText_;
}

std::string_view MsgAreaWriter::NameSpace(char groupLetter) const {
    const std::int16_t index = divisionOf_[static_cast<unsigned char>(ToUpperAscii(groupLetter))];
    if (index == kOutside) return {};
    return divisions_[static_cast<std::size_t>(index)].key;
}

// The blocks of one area follow each other and share these values: compared with the last ones,
// they are looked at once per area, and a new area is never taken for the last.
bool MsgAreaWriter::AreaValuesClean(const AreaBlock& block) {
    if (areaKnown_ && block.descriptionMode == areaMode_ && block.tag == areaTag_ &&
        block.messageBasePath == areaPath_ && block.description == areaDescription_) {
        return areaClean_;
    }
    areaKnown_ = true;
    areaMode_ = block.descriptionMode;
    areaTag_ = block.tag;
    areaPath_ = block.messageBasePath;
    areaDescription_ = block.description;
    // The description shows only where the description mode shows it.
    areaClean_ =
        !HoldsValueEnd(block.tag) && !HoldsValueEnd(block.messageBasePath) &&
        (block.descriptionMode == DescriptionMode::Tag || !HoldsValueEnd(block.description));
    return areaClean_;
}

MsgAreaResult MsgAreaWriter::Write(std::string& out, const AreaBlock& block) {
    MsgAreaResult result;
    const KnownClean known{configurationCarried_, AreaValuesClean(block)};
    CheckLeftOut(block, known, result);
    if (!result.Written()) return result;

    const AreaAttributes& attributes = block.attributes;
    const std::string_view address =
        attributes.addressIndex == 0 ? std::string_view()
                                     : WholeOriginAddress(wholeAddresses_, attributes.addressIndex);
    BlockWriter writer(out, BlockRoom(block, address));
    writer.Put("%\r\n");
    writer.Put(kAreaKeyword);
    PutMsgAreaName(writer, block.prefix, block.number, block.padWidth);
    writer.Put(kLineEnd);
    PutKeywordLine(writer, "        ACS     ", attributes.access);

    std::size_t lineStart = writer.Position();
    writer.Put("        Desc    ");
    const std::size_t descriptionStart = writer.Position();
    PutInfoText(writer, block);
    result.descriptionCut = EndCutLine(writer, lineStart, descriptionStart, known.area);

    const std::size_t readOnlyLevel = ReadOnlyLevel(attributes);
    writer.Put(block.squishFormat ? std::string_view("        Style   Squish Echo Pub")
                                  : std::string_view("        Style   *.MSG Echo Pub"));
    if (attributes.realName) writer.Put(" RealName");
    if (attributes.readOnly && readOnlyLevel == kReadOnlyLevels) writer.Put(" ReadOnly");
    writer.Put(kLineEnd);
    PutKeywordLine(writer, "        Tag     ", block.tag);
    PutKeywordLine(writer, "        Path    ", block.messageBasePath);

    if (!attributes.originText.empty()) {
        lineStart = writer.Position();
        writer.Put("        Origin  ");
        if (address.empty()) {
            writer.Put(". .");
            result.originAddressMissing = attributes.addressIndex != 0;
        } else {
            writer.Put(address);
            writer.Put(' ');
            writer.Put(address);
        }
        writer.Put(' ');
        const std::size_t textStart = writer.Position();
        writer.Put(attributes.originText);
        result.originTextCut = EndCutLine(writer, lineStart, textStart, known.configuration);
    }
    if (readOnlyLevel != kReadOnlyLevels) {
        for (std::string_view option : kWritingOptions) {
            writer.Put(option);
            writer.Put(kPrivilegeNames[readOnlyLevel].name);
            writer.Put(kLineEnd);
        }
    }
    writer.Put("End MsgArea\r\n%\r\n");
    writer.Finish();
    return result;
}

void AppendMsgAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                       std::int32_t padWidth) {
    BlockWriter writer(out, prefix.size() + PaddedNumberRoom(NamePadWidth(padWidth)));
    PutMsgAreaName(writer, prefix, number, padWidth);
    writer.Finish();
}

void PutMsgAreaName(BlockWriter& writer, std::string_view prefix, std::int32_t number,
                    std::int32_t padWidth) {
    writer.Put(prefix);
    writer.PutPaddedNumber(number, NamePadWidth(padWidth));
}

void AddMsgAreaWarnings(const AreaBlock& block, const MsgAreaResult& result,
                        std::string_view addressFile, Language language,
                        std::vector<Warning>& warnings) {
    if (result.Clean()) return;
    // A name too long for SILT may be very long: the warning shows it without its padding.
    std::string name(block.prefix);
    AppendPaddedNumber(
        name, block.number,
        result.leftOutBecause == SiltLoss::Length && result.leftOutFor == MsgAreaField::Name
            ? 0
            : NamePadWidth(block.padWidth));
    // `message` names the tag, the block's name and two more values.
    const auto add = [&](WarningKind kind, Message message, std::string_view first,
                         std::string_view second) {
        warnings.emplace_back(kind, Say(language, message, {block.tag, name, first, second}),
                              block.tag);
    };
    if (!result.Written()) {
        add(WarningKind::BlockLeftOut, Message::MsgAreaLeftOut, FieldName(result.leftOutFor),
            LossReason(result.leftOutBecause, language));
        return;
    }
    if (result.descriptionCut != SiltLoss::None) {
        add(WarningKind::BlockCut, Message::MsgAreaDescriptionCut,
            LossReason(result.descriptionCut, language), {});
    }
    if (result.originAddressMissing) {
        std::string index;
        AppendDecimal(index, block.attributes.addressIndex);
        add(WarningKind::OriginAddress,
            block.originAddress.empty() ? Message::MsgAreaAddressMissing
                                        : Message::MsgAreaAddressUnreadable,
            index, addressFile);
    }
    if (result.originTextCut != SiltLoss::None) {
        add(WarningKind::BlockCut, Message::MsgAreaOriginCut,
            LossReason(result.originTextCut, language), {});
    }
}

namespace {

std::unique_ptr<AreaWriter> MakeMsgAreaWriter(const Configuration& configuration,
                                              const AddressTable& addresses,
                                              const OldAreaFile* /*old*/) {
    return std::make_unique<MsgAreaWriter>(configuration, addresses);
}

// Each field's keyword, for the change report.
constexpr std::array<std::string_view, kBlockFields> kFieldLabels = {
    "MsgArea", "ACS", "Style", "Tag", "Desc", "Path", "Origin", "Override", ""};

}  // namespace

// SILT leaves out what it cannot read: so are blocks with such a value.
const AreaFormat kMaximus3Format = {
    "max3",             // name
    "MsgArea ",         // blockKeyword
    AppendMsgAreaName,  // appendName
    MakeMsgAreaWriter,  // makeWriter
    false,              // merges
    SplitBlocks,        // splitBlocks
    CompareBlocks,      // compareBlocks
    &kFieldLabels,      // fieldLabels
    {},                 // ngAreaFile
    FixMsgDivisionKey,  // fixDivisionKey
    nullptr,            // readOld
    nullptr,            // recordPath
    nullptr,            // readRecord
    ScanForNgTables,    // scanOld
};

}  // namespace tarnvex
