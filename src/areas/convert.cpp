#include "areas/convert.h"

#include <utility>

#include "common/codepage.h"

namespace tarnvex {
namespace {

std::string_view AddressAt(const AddressList& addresses, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= addresses.size()) return {};
    return addresses[static_cast<std::size_t>(index)];
}

// What the entry notes of an area that gets a block, said at the tosser's line. A file without
// any address is said once: it holds for every area alike.
void SayEntryNotes(const TosserSource& tosser, const TosserEntry& entry, std::string_view tag,
                   Conversion& conversion, std::vector<Warning>& warnings) {
    for (const EntryNote note : {kNotePathWithTab, kNoteUnlistedAddress, kNoteNoAddress}) {
        if ((entry.notes & note) == 0) continue;
        if (note == kNoteNoAddress) {
            if (conversion.withoutAddressSaid) continue;
            conversion.withoutAddressSaid = true;
        }
        warnings.push_back(tosser.NoteWarning(entry, note, tag, conversion.addressTable));
    }
}

// `text` as the BBS shows it: in `buffer`, converted, when it came in UTF-8; adds the characters
// the code page lacks to `missing`.
std::string_view InCodePage(std::string_view text, CodePage page, std::string& buffer,
                            std::size_t& missing) {
    std::size_t lacking = 0;
    if (!ToCodePage(text, page, buffer, lacking)) return text;
    missing += lacking;
    return buffer;
}

Warning NotInCodePageWarning(std::string_view tag, std::size_t missing, CodePage page) {
    std::string count;
    AppendDecimal(count, static_cast<std::int64_t>(missing));
    return Warning::Said(WarningKind::NotInCodePage,
                         missing == 1 ? Message::AreaNotInCodePageOne : Message::AreaNotInCodePage,
                         {std::string(tag), std::move(count), std::string(CodePageName(page))},
                         tag);
}

// The BBS reaches only the first area of a name: a second is said, with the area that has it.
void CheckSharedName(std::string_view tag, const AreaBlock& block, Conversion& conversion,
                     AreaOutcome& outcome) {
    std::string& key = conversion.nameKey;
    key = conversion.writer->NameSpace(block.groupLetter);
    key += '\n';
    const std::size_t name = key.size();
    conversion.format.appendName(key, block.prefix, block.number, block.padWidth);
    const auto [first, added] = conversion.sharedNames.try_emplace(UpperCased(key), tag);
    if (added) return;
    // Two rules of one letter and prefix give the area itself a name twice.
    const bool itself = first->second == tag;
    Warning& warning = outcome.warnings.emplace_back(Warning::Said(
        WarningKind::AreaNameTwice, itself ? Message::AreaNameTwiceItself : Message::AreaNameTwice,
        {std::string(tag), key.substr(name), itself ? std::string() : first->second}, tag));
    warning.block = key.substr(name);
}

}  // namespace

Conversion::Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses,
                       const AreaFormat& areaFormat, const OldAreaFile* old, AddressOrigin origin)
    : configuration(readConfiguration),
      addresses(systemAddresses),
      format(areaFormat),
      addressTable(systemAddresses, std::move(origin)),
      writer(areaFormat.makeWriter(readConfiguration, addressTable, old)),
      overrides(readConfiguration.overrideRules) {
    groupsAreWords = readConfiguration.settings.areaList == AreaListSource::Fidoconfig;
    if (groupsAreWords) wordTable = TagTable(readConfiguration.groupRules.size());
    for (const GroupRule& rule : readConfiguration.groupRules) {
        if (groupsAreWords) {
            const std::size_t word = wordTable.Add(
                rule.group, groupWords.size(),
                [&](std::size_t at) { return EqualsNoCase(groupWords[at], rule.group); });
            if (word == groupWords.size()) {
                groupWords.push_back(rule.group);
                rulesOfWord.emplace_back();
            }
            rulesOfWord[word].push_back(groupRules.size());
        } else {
            rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(rule.letter))].push_back(
                groupRules.size());
        }
        groupRules.push_back(GroupRuleCount{&rule});
    }
    std::vector<std::string_view> prefixes;
    for (const GroupRule& rule : readConfiguration.groupRules)
        prefixes.push_back(rule.prefix);
    const std::vector<bool> mayShare = RulesThatMayShareNames(prefixes);
    for (std::size_t i = 0; i < groupRules.size(); ++i)
        groupRules[i].mayShareNames = mayShare[i];
}

const std::vector<std::size_t>& Conversion::RulesFor(const AreaLine& area) const {
    if (!groupsAreWords) {
        return rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(area.groupLetter))];
    }
    static const std::vector<std::size_t> kNone;
    const std::size_t word = wordTable.Find(
        area.group, [&](std::size_t at) { return EqualsNoCase(groupWords[at], area.group); });
    return word != TagTable::kNone ? rulesOfWord[word] : kNone;
}

namespace {

void StartOutcome(const AreaLine& area, const Conversion& conversion, AreaOutcome& outcome) {
    outcome.blocks.clear();
    outcome.blocksLeftOut = 0;
    outcome.warnings.clear();
    outcome.entry.reset();
    // The override depends on the tag alone: found once for all group rules of the area, and
    // for an area left out as well, so that the log knows which rules applied.
    outcome.override = conversion.overrides.Find(area.tag);
}

// The blocks of an area the tosser stores at `entry`, one per group rule of its group. The
// entry's notes are said only when a block is written.
void WriteBlocks(const AreaLine& area, const TosserSource& tosser, const TosserEntry& entry,
                 Conversion& conversion, std::string& out, AreaOutcome& outcome) {
    // An area without a group (a fidoconfig's without -g, SQUISH.CFG's) has no rule to look for.
    if (area.group.empty() && area.groupLetter == '\0') {
        outcome.leftOut = LeftOut::NoGroup;
        return;
    }
    const std::vector<std::size_t>& rules = conversion.RulesFor(area);
    if (rules.empty()) {
        outcome.leftOut = LeftOut::NoGroupRule;
        return;
    }
    if (conversion.writer->KeptByHand(area.tag, outcome.warnings)) {
        outcome.leftOut = LeftOut::KeptByHand;
        return;
    }

    const Settings& settings = conversion.configuration.settings;
    AreaBlock block;
    block.padWidth = settings.padWidth;
    block.descriptionMode = settings.descriptionMode;
    std::size_t missing = 0;
    block.tag = InCodePage(area.tag, settings.codePage, conversion.tagInCodePage, missing);
    block.description =
        InCodePage(area.description, settings.codePage, conversion.descriptionInCodePage, missing);
    block.messageBasePath = entry.path;
    block.squishFormat = entry.base == MessageBase::Squish;
    block.renumMax = entry.renumMax;
    block.renumDays = entry.renumDays;
    AreaAttributes& attributes = block.attributes;
    attributes.originText = settings.originText;
    attributes.addressIndex = entry.addressIndex;

    outcome.leftOut = LeftOut::None;
    const std::size_t warningsBefore = outcome.warnings.size();
    bool checked = false;
    // One block per rule of the group, the last line's first: an origin or address a line sets
    // carries over to the blocks of the lines above it that set none.
    for (auto position = rules.rbegin(); position != rules.rend(); ++position) {
        GroupRuleCount& count = conversion.groupRules[*position];
        const GroupRule& rule = *count.rule;
        ResolveGroupAttributes(area, rule, outcome.override, attributes);
        if (attributes.exclude) {
            outcome.leftOut = LeftOut::Excluded;
            return;
        }
        if (!checked) {
            // A path the file cannot hold would make a block the BBS misreads.
            if (std::optional<Warning> refused =
                    conversion.writer->RefusedPath(area.tag, entry.path)) {
                outcome.leftOut = LeftOut::PathTooLong;
                outcome.warnings.push_back(std::move(*refused));
                return;
            }
            // Only what goes into a block is worth a word.
            SayEntryNotes(tosser, entry, area.tag, conversion, outcome.warnings);
            if (missing > 0) {
                outcome.warnings.push_back(
                    NotInCodePageWarning(area.tag, missing, settings.codePage));
            }
            checked = true;
        }
        block.prefix = rule.prefix;
        block.groupLetter = rule.letter;
        block.number = ++count.blocksWritten;
        block.originAddress = AddressAt(conversion.addresses, attributes.addressIndex);
        if (conversion.writer->WriteBlock(out, block, outcome.warnings)) {
            outcome.blocks.push_back(WrittenBlock{&rule, block.number});
            if (count.mayShareNames) CheckSharedName(area.tag, block, conversion, outcome);
        } else {
            ++outcome.blocksLeftOut;
        }
    }
    // The file merged with may hold the area by hand after all: then no block, and no number
    // taken, as for a hand-kept tag.
    const std::size_t said = outcome.warnings.size();
    if (conversion.writer->KeepsArea(outcome.warnings)) return;
    outcome.warnings.erase(outcome.warnings.begin() + static_cast<std::ptrdiff_t>(warningsBefore),
                           outcome.warnings.begin() + static_cast<std::ptrdiff_t>(said));
    for (const std::size_t position : rules)
        --conversion.groupRules[position].blocksWritten;
    outcome.blocks.clear();
    outcome.blocksLeftOut = 0;
    outcome.leftOut = LeftOut::KeptByHand;
}

// The area as the tosser stores it at `outcome.entry`.
void ConvertEntry(const AreaLine& area, const TosserSource& tosser, Conversion& conversion,
                  std::string& out, AreaOutcome& outcome) {
    const TosserEntry& entry = *outcome.entry;
    // What keeps the area from a block, in this order; a note is said whatever becomes of the
    // area: the sysop's tosser holds what Maximus cannot use.
    const auto leaveOut = [&](LeftOut reason, EntryNote note) {
        outcome.leftOut = reason;
        if ((entry.notes & note) != 0) {
            outcome.warnings.push_back(
                tosser.NoteWarning(entry, note, area.tag, conversion.addressTable));
        }
    };
    if (entry.passthrough) {
        outcome.leftOut = LeftOut::Passthru;
    } else if (entry.base == MessageBase::Jam) {
        leaveOut(LeftOut::Jam, kNoteJam);
    } else if (entry.base == MessageBase::Unknown) {
        leaveOut(LeftOut::UnknownBase, kNoteUnknownBase);
    } else if (entry.path.empty()) {
        leaveOut(LeftOut::NoPath, kNotePathWithoutSeparator);
    } else {
        WriteBlocks(area, tosser, entry, conversion, out, outcome);
    }
}

}  // namespace

void ConvertArea(const AreaLine& area, const TosserSource& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome) {
    StartOutcome(area, conversion, outcome);
    outcome.entry = tosser.Find(area.tag, conversion.addressTable);
    if (!outcome.entry) {
        outcome.leftOut = LeftOut::NotInTosser;
        return;
    }
    ConvertEntry(area, tosser, conversion, out, outcome);
}

void ConvertTosserArea(const AreaLine& area, const TosserEntry& entry, const TosserSource& tosser,
                       Conversion& conversion, std::string& out, AreaOutcome& outcome) {
    StartOutcome(area, conversion, outcome);
    outcome.entry = entry;
    ConvertEntry(area, tosser, conversion, out, outcome);
}

}  // namespace tarnvex
