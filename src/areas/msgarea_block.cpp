#include "areas/msgarea_block.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "areas/area_format.h"
#include "areas/block_writer.h"
#include "common/text.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TARNVEX_SSE2 1
#endif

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

// The Override lines of each read-only level, composed once: one copy per block instead of
// fifteen.
struct OverrideLines {
    char text[256] = {};
    std::size_t size = 0;

    constexpr explicit OverrideLines(std::string_view level) {
        for (std::string_view option : kWritingOptions) {
            for (std::string_view piece : {option, level, kLineEnd}) {
                for (char c : piece)
                    text[size++] = c;
            }
        }
    }
    constexpr std::string_view View() const { return std::string_view(text, size); }
};

constexpr std::array<OverrideLines, kPrivilegeNames.size()> kOverrideLines = {
    OverrideLines(kPrivilegeNames[0]), OverrideLines(kPrivilegeNames[1]),
    OverrideLines(kPrivilegeNames[2]), OverrideLines(kPrivilegeNames[3]),
    OverrideLines(kPrivilegeNames[4]), OverrideLines(kPrivilegeNames[5]),
    OverrideLines(kPrivilegeNames[6]), OverrideLines(kPrivilegeNames[7]),
    OverrideLines(kPrivilegeNames[8])};

constexpr std::string_view kWarningTagBefore = "ECHOAREA ";  // then the tag, then
constexpr std::string_view kWarningArea = " MsgArea ";       // the name, then
constexpr std::string_view kWarningFieldAfter = ": ";        // a field and a reason:
constexpr std::string_view kWarningLeftOut = " - nicht eingetragen !";
constexpr std::string_view kWarningCut = " - gekuerzt !";
constexpr std::string_view kWarningAddressBefore = "Adresse Nr. ";  // then the index and:
constexpr std::string_view kWarningAddressMissing = " fehlt in MAX.CTL - Origin . . !";
constexpr std::string_view kWarningAddressUnreadable = " unlesbar fuer SILT - Origin . . !";

// The bytes that end a value for SILT: its comment marks ';' and '%', NUL (the end of a C
// string) and ^Z (the end of a file read in DOS text mode).
constexpr std::array<bool, 256> kEndsValue = [] {
    std::array<bool, 256> table{};
    table[static_cast<unsigned char>(';')] = true;
    table[static_cast<unsigned char>('%')] = true;
    table[0] = true;
    table[0x1a] = true;
    return table;
}();

bool EndsValue(char c) {
    return kEndsValue[static_cast<unsigned char>(c)];
}

#ifdef TARNVEX_SSE2
// The bytes of `block` that end a value, as 0xff.
__m128i ValueEndsOf(__m128i block) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(';')),
                                     _mm_cmpeq_epi8(block, _mm_set1_epi8('%'))),
                        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_setzero_si128()),
                                     _mm_cmpeq_epi8(block, _mm_set1_epi8(0x1a))));
}

// The bytes among the sixteen at `bytes` that end a value, as 0xff.
__m128i ValueEndsIn16(const char* bytes) {
    return ValueEndsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
}

// Whether one of the sixteen bytes at `bytes` ends a value.
bool ValueEndIn16(const char* bytes) {
    return _mm_movemask_epi8(ValueEndsIn16(bytes)) != 0;
}

// Whether one of 4 to 15 bytes ends a value: the first and the last eight (or four) of them,
// overlapping, looked at in one step; the bytes of a short value are not read past its end.
bool ValueEndInShort(const char* bytes, std::size_t size) {
    __m128i block;
    if (size >= 8) {
        block =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + size - 8)));
    } else {
        std::int32_t first = 0;
        std::int32_t last = 0;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + size - 4, 4);
        // The upper half repeats the lower one, so that its zeros are no NUL of the value.
        block = _mm_unpacklo_epi32(_mm_cvtsi32_si128(first), _mm_cvtsi32_si128(last));
        block = _mm_unpacklo_epi64(block, block);
    }
    return _mm_movemask_epi8(ValueEndsOf(block)) != 0;
}
#endif

// Whether any byte of `text` ends a value: sixty-four bytes a step where the processor has SSE2,
// a short value in one.
inline bool HoldsValueEnd(std::string_view text) {
#ifdef TARNVEX_SSE2
    if (text.size() >= 16) {
        const char* at = text.data();
        const char* const end = at + text.size();
        for (; end - at > 64; at += 64) {
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(ValueEndsIn16(at), ValueEndsIn16(at + 16)),
                             _mm_or_si128(ValueEndsIn16(at + 32), ValueEndsIn16(at + 48)));
            if (_mm_movemask_epi8(hits) != 0) return true;
        }
        // The 1 to 64 bytes left, from their front and their back, overlapping; fewer than
        // sixteen are read as the last sixteen of the text.
        if (end - at < 16) at = end - 16;
        __m128i hits = _mm_or_si128(ValueEndsIn16(at), ValueEndsIn16(end - 16));
        if (end - at > 32) {
            hits =
                _mm_or_si128(hits, _mm_or_si128(ValueEndsIn16(at + 16), ValueEndsIn16(end - 32)));
        }
        return _mm_movemask_epi8(hits) != 0;
    }
    if (text.size() >= 4) return ValueEndInShort(text.data(), text.size());
#endif
    return std::any_of(text.begin(), text.end(), EndsValue);
}

// Every byte of every value is looked at, which is most of what this writer adds to the cost of
// a block: where the processor has them, sixteen bytes at a time (the last sixteen overlapping),
// then byte by byte within the sixteen that hold a value end.
std::size_t FindValueEnd(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t from = 0;
#ifdef TARNVEX_SSE2
    if (size >= 16) {
        while (from + 16 <= size && !ValueEndIn16(text.data() + from))
            from += 16;
        if (from == size || (from + 16 > size && !ValueEndIn16(text.data() + size - 16))) {
            return std::string_view::npos;
        }
    }
#endif
    for (; from < size; ++from) {
        if (EndsValue(text[from])) return from;
    }
    return std::string_view::npos;
}

SiltLoss ValueLoss(std::string_view value, std::size_t lineLimit) {
    if (FindValueEnd(value) != std::string_view::npos) return SiltLoss::Character;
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

// No number has more than eleven characters: the digits are counted only near the limit.
constexpr std::size_t kLongestNumber = 11;

bool NameFitsAnyNumber(std::string_view prefix, std::int32_t padWidth) {
    const std::size_t width = static_cast<std::size_t>(NamePadWidth(padWidth));
    return kAreaKeyword.size() + prefix.size() + std::max(kLongestNumber, width) <= kSiltLineLimit;
}

SiltLoss NameLoss(const AreaBlock& block) {
    const SiltLoss prefixLoss = PrefixLoss(block.prefix);
    if (prefixLoss != SiltLoss::None || NameFitsAnyNumber(block.prefix, block.padWidth)) {
        return prefixLoss;
    }
    const std::size_t width = static_cast<std::size_t>(NamePadWidth(block.padWidth));
    const std::size_t length =
        kAreaKeyword.size() + block.prefix.size() + std::max(DigitCount(block.number), width);
    return length > kSiltLineLimit ? SiltLoss::Length : SiltLoss::None;
}

// SILT reads an origin address relative to the main one: what it leaves out, the main address
// fills in. Only a whole zone:net/node.point is written, so it means what MAX.CTL says; empty when
// the address is not whole. `scratch` holds it when the conversion has not found it already.
inline std::string_view WholeOriginAddress(const AreaBlock& block, std::string& scratch) {
    const std::int32_t index = block.attributes.addressIndex;
    if (block.wholeAddresses != nullptr) {
        if (index < 0 || static_cast<std::size_t>(index) >= block.wholeAddresses->size()) return {};
        return (*block.wholeAddresses)[static_cast<std::size_t>(index)];
    }
    scratch = WholeAddressWithPoint(block.originAddress);
    return scratch;
}

// Ends a line whose value may hold what SILT would not read: the value is cut to what it reads
// and trailing blanks left by the cut go, as do those behind a keyword without a value.
SiltLoss EndCutLine(BlockWriter& writer, std::size_t lineStart, std::size_t valueStart) {
    SiltLoss loss = SiltLoss::None;
    const std::size_t end = FindValueEnd(writer.From(valueStart));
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
void PutKeywordAndValueOrKeyword(BlockWriter& writer, std::string_view keyword,
                                 std::string_view value) {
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

std::string_view LossReason(SiltLoss loss) {
    switch (loss) {
        case SiltLoss::Character:
            return " mit ; % NUL oder ^Z";
        case SiltLoss::Length:
            return " zu lang fuer SILT";
        case SiltLoss::Dot:
            return " mit Punkt";
        case SiltLoss::Blank:
            return " mit Leer- oder Tabzeichen";
        case SiltLoss::None:
            break;
    }
    return "";
}

// What a block's read-only level makes of it: no level, a plain ReadOnly on the Style line or
// the Override lines of one level.
struct ReadOnlyPlan {
    std::size_t level;  // in kPrivilegeNames; its size: no Override lines
    bool plain;
};

inline ReadOnlyPlan PlanReadOnly(const AreaAttributes& attributes) {
    // A read-only level that names no privilege reads as plain read-only, as in the 2.x file.
    const std::size_t level =
        attributes.readOnly ? PrivilegeIndex(attributes.readOnlyLevel) : kPrivilegeNames.size();
    return {level, attributes.readOnly && level == kPrivilegeNames.size()};
}

std::size_t BlockRoom(const AreaBlock& block) {
    // Every fixed text of a block, the five lines of a read-only level among them, takes less
    // than this.
    constexpr std::size_t kFixedRoom = 512;
    return kFixedRoom + block.prefix.size() + PaddedNumberRoom(NamePadWidth(block.padWidth)) +
           block.attributes.access.size() + InfoTextRoom(block) + block.tag.size() +
           block.messageBasePath.size() + 2 * block.originAddress.size() +
           block.attributes.originText.size();
}

void PutNameAndAccess(BlockWriter& writer, const AreaBlock& block) {
    writer.Put("%\r\n");
    writer.Put(kAreaKeyword);
    writer.Put(block.prefix);
    writer.PutPaddedNumber(block.number, NamePadWidth(block.padWidth));
    writer.Put(kLineEnd);
    PutKeywordAndValueOrKeyword(writer, "        ACS     ", block.attributes.access);
}

void PutStyleTagAndPath(BlockWriter& writer, const AreaBlock& block, ReadOnlyPlan readOnly) {
    writer.Put(block.squishFormat ? std::string_view("        Style   Squish Echo Pub")
                                  : std::string_view("        Style   *.MSG Echo Pub"));
    if (block.attributes.realName) writer.Put(" RealName");
    if (readOnly.plain) writer.Put(" ReadOnly");
    writer.Put(kLineEnd);
    PutKeywordAndValueOrKeyword(writer, "        Tag     ", block.tag);
    PutKeywordAndValueOrKeyword(writer, "        Path    ", block.messageBasePath);
}

// The Origin line up to its text.
void PutOriginAddresses(BlockWriter& writer, const AreaBlock& block, MsgAreaResult& result) {
    writer.Put("        Origin  ");
    std::string scratch;
    const std::string_view address = block.attributes.addressIndex == 0
                                         ? std::string_view()
                                         : WholeOriginAddress(block, scratch);
    if (!address.empty()) {
        writer.Put(address);
        writer.Put(' ');
        writer.Put(address);
    } else {
        writer.Put(". .");
        result.originAddressMissing = block.attributes.addressIndex != 0;
    }
    writer.Put(' ');
}

void PutOverridesAndEnd(BlockWriter& writer, ReadOnlyPlan readOnly) {
    if (readOnly.level != kPrivilegeNames.size()) writer.Put(kOverrideLines[readOnly.level].View());
    writer.Put("End MsgArea\r\n%\r\n");
}

// Whether the values every block of an area shares hold no value end; looked at for the first
// block of the area only, where the conversion keeps the verdict.
bool SharedValuesClean(const AreaBlock& block) {
    if (block.memo != nullptr && block.memo->areaValues != SharedValues::Unknown) {
        return block.memo->areaValues == SharedValues::Clean;
    }
    // The description shows only where the description mode shows it; the tag always shows.
    const bool clean =
        !HoldsValueEnd(block.tag) && !HoldsValueEnd(block.messageBasePath) &&
        (block.descriptionMode == DescriptionMode::Tag || !HoldsValueEnd(block.description));
    if (block.memo != nullptr) {
        block.memo->areaValues = clean ? SharedValues::Clean : SharedValues::Unclean;
    }
    return clean;
}

// An access SILT reads whole: no value end, and short enough for its line.
bool AccessFits(std::string_view access) {
    return kValueColumn + access.size() <= kSiltLineLimit && !HoldsValueEnd(access);
}

// A keyword line from the end of the line before it, and the same without the blanks that would
// lead to a value: a keyword without a value is written so.
struct KeywordLine {
    std::string_view withValue;
    std::string_view bare;

    constexpr explicit KeywordLine(std::string_view keyword)
        : withValue(keyword), bare(keyword.substr(0, keyword.find_last_not_of(' ') + 1)) {}
};

constexpr KeywordLine kAccessLine("\r\n        ACS     ");
constexpr KeywordLine kTagLine("\r\n        Tag     ");
constexpr KeywordLine kPathLine("\r\n        Path    ");

inline void PutLine(BlockWriter& writer, const KeywordLine& keyword, std::string_view value) {
    if (value.empty()) {
        writer.Put(keyword.bare);
    } else {
        writer.Put(keyword.withValue);
        writer.Put(value);
    }
}

// Most blocks hold nothing that SILT would read otherwise. Such a block is written straight, its
// values looked at before, those its area's blocks share once per area.
bool WriteWholeBlock(std::string& out, const AreaBlock& block, MsgAreaResult& result) {
    const AreaAttributes& attributes = block.attributes;
    const std::size_t infoSize = InfoTextSize(block);
    // The configuration's texts were looked at once, at the start of the run, where it can.
    const bool configurationCarried = block.memo != nullptr && block.memo->configurationCarried;
    if ((!configurationCarried &&
         (NameLoss(block) != SiltLoss::None || !AccessFits(attributes.access))) ||
        kValueColumn + block.tag.size() > kSiltLineLimit ||
        kValueColumn + block.messageBasePath.size() > kSiltPathLineLimit || infoSize == 0 ||
        kValueColumn + infoSize > kSiltLineLimit || !SharedValuesClean(block)) {
        return false;
    }
    std::string scratch;
    std::string_view address;
    if (!attributes.originText.empty()) {
        if (attributes.addressIndex != 0) address = WholeOriginAddress(block, scratch);
        const std::size_t addressSize = address.empty() ? 3 : 2 * address.size() + 1;
        if (kValueColumn + addressSize + 1 + attributes.originText.size() > kSiltLineLimit ||
            (!configurationCarried && HoldsValueEnd(attributes.originText))) {
            return false;
        }
        result.originAddressMissing = address.empty() && attributes.addressIndex != 0;
    }

    const ReadOnlyPlan readOnly = PlanReadOnly(attributes);
    const std::int32_t padWidth = NamePadWidth(block.padWidth);
    // Every fixed text of a block but the Override lines takes less than this.
    constexpr std::size_t kFixedRoom = 256;
    const std::string_view overrides = readOnly.level != kPrivilegeNames.size()
                                           ? kOverrideLines[readOnly.level].View()
                                           : std::string_view();
    BlockWriter writer(out, kFixedRoom + overrides.size() + block.prefix.size() +
                                PaddedNumberRoom(padWidth) + attributes.access.size() + infoSize +
                                block.tag.size() + block.messageBasePath.size() +
                                2 * address.size() + attributes.originText.size());
    writer.Put("%\r\nMsgArea ");
    writer.Put(block.prefix);
    writer.PutPaddedNumber(block.number, padWidth);
    PutLine(writer, kAccessLine, attributes.access);
    writer.Put("\r\n        Desc    ");
    PutInfoText(writer, block);
    writer.Put(block.squishFormat ? std::string_view("\r\n        Style   Squish Echo Pub")
                                  : std::string_view("\r\n        Style   *.MSG Echo Pub"));
    if (attributes.realName) writer.Put(" RealName");
    if (readOnly.plain) writer.Put(" ReadOnly");
    PutLine(writer, kTagLine, block.tag);
    PutLine(writer, kPathLine, block.messageBasePath);
    writer.Put(kLineEnd);
    if (!attributes.originText.empty()) {
        writer.Put("        Origin  ");
        if (address.empty()) {
            writer.Put(". .");
        } else {
            writer.Put(address);
            writer.Put(' ');
            writer.Put(address);
        }
        writer.Put(' ');
        writer.Put(attributes.originText);
        writer.Put(kLineEnd);
    }
    writer.Put(overrides);
    writer.Put("End MsgArea\r\n%\r\n");
    writer.Finish();
    return true;
}

// A block that may hold what SILT would not read: its values are checked one by one, a
// description or origin text cut, any other left out.
MsgAreaResult WriteCheckedBlock(std::string& out, const AreaBlock& block) {
    const AreaAttributes& attributes = block.attributes;
    MsgAreaResult result;
    const struct {
        MsgAreaField field;
        SiltLoss loss;
    } checks[] = {
        {MsgAreaField::Name, NameLoss(block)},
        {MsgAreaField::Access, ValueLoss(attributes.access, kSiltLineLimit)},
        {MsgAreaField::Tag, ValueLoss(block.tag, kSiltLineLimit)},
        {MsgAreaField::Path, ValueLoss(block.messageBasePath, kSiltPathLineLimit)},
    };
    for (const auto& check : checks) {
        if (check.loss != SiltLoss::None) {
            result.leftOutFor = check.field;
            result.leftOutBecause = check.loss;
            return result;
        }
    }

    const ReadOnlyPlan readOnly = PlanReadOnly(attributes);
    BlockWriter writer(out, BlockRoom(block));
    PutNameAndAccess(writer, block);
    std::size_t lineStart = writer.Position();
    writer.Put("        Desc    ");
    const std::size_t descriptionStart = writer.Position();
    PutInfoText(writer, block);
    result.descriptionCut = EndCutLine(writer, lineStart, descriptionStart);
    PutStyleTagAndPath(writer, block, readOnly);
    if (!attributes.originText.empty()) {
        lineStart = writer.Position();
        PutOriginAddresses(writer, block, result);
        const std::size_t textStart = writer.Position();
        writer.Put(attributes.originText);
        result.originTextCut = EndCutLine(writer, lineStart, textStart);
    }
    PutOverridesAndEnd(writer, readOnly);
    writer.Finish();
    return result;
}

}  // namespace

void WriteMsgAreaHeader(std::string& out) {
    out += '%';
    out += kLineEnd;
    AppendCreatedByLine(out);
    out += "%MsgArea-Bloecke fuer Maximus 3 (SILT)";
    out += kLineEnd;
    out += '%';
    out += kLineEnd;
}

MsgAreaResult WriteMsgAreaBlock(std::string& out, const AreaBlock& block) {
    MsgAreaResult result;
    if (WriteWholeBlock(out, block, result)) return result;
    return WriteCheckedBlock(out, block);
}

void AppendMsgAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                       std::int32_t padWidth) {
    out += prefix;
    AppendPaddedNumber(out, number, NamePadWidth(padWidth));
}

void AddMsgAreaWarnings(const AreaBlock& block, const MsgAreaResult& result,
                        std::vector<Warning>& warnings) {
    if (result.Clean()) return;
    // A name too long for SILT may be very long: the warning shows it without its padding.
    std::string name(block.prefix);
    AppendPaddedNumber(
        name, block.number,
        result.leftOutBecause == SiltLoss::Length && result.leftOutFor == MsgAreaField::Name
            ? 0
            : NamePadWidth(block.padWidth));
    const auto add = [&](WarningKind kind, std::string_view field, std::string_view reason,
                         std::string_view after) {
        std::string text(kWarningTagBefore);
        text += block.tag;
        text += kWarningArea;
        text += name;
        text += kWarningFieldAfter;
        text += field;
        text += reason;
        text += after;
        warnings.emplace_back(kind, std::move(text), block.tag);
    };
    if (!result.Written()) {
        add(WarningKind::BlockLeftOut, FieldName(result.leftOutFor),
            LossReason(result.leftOutBecause), kWarningLeftOut);
        return;
    }
    if (result.descriptionCut != SiltLoss::None) {
        add(WarningKind::BlockCut, "Desc", LossReason(result.descriptionCut), kWarningCut);
    }
    if (result.originAddressMissing) {
        std::string index(kWarningAddressBefore);
        AppendDecimal(index, block.attributes.addressIndex);
        add(WarningKind::OriginAddress, index, "",
            block.originAddress.empty() ? kWarningAddressMissing : kWarningAddressUnreadable);
    }
    if (result.originTextCut != SiltLoss::None) {
        add(WarningKind::BlockCut, "Origin", LossReason(result.originTextCut), kWarningCut);
    }
}

namespace {

bool WriteMsgAreaBlockWithWarnings(std::string& out, const AreaBlock& block,
                                   std::vector<Warning>& warnings) {
    MsgAreaResult result;
    if (!WriteWholeBlock(out, block, result)) result = WriteCheckedBlock(out, block);
    if (!result.Clean()) AddMsgAreaWarnings(block, result, warnings);
    return result.Written();
}

// An origin text's line holds the block's address too: its length is looked at block by block.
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

}  // namespace

// SILT leaves out what it cannot read: so are blocks with such a value.
const AreaFormat kMaximus3Format = {"max3",
                                    "MsgArea ",
                                    WriteMsgAreaHeader,
                                    WriteMsgAreaBlockWithWarnings,
                                    AppendMsgAreaName,
                                    CarriesConfiguration};

}  // namespace tarnvex
