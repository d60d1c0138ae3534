#include "areas/convert.h"

#include "common/codepage.h"

namespace tarnvex {
namespace {

std::string_view AddressAt(const AddressList& addresses, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= addresses.size()) return {};
    return addresses[static_cast<std::size_t>(index)];
}

// What the tosser line gives that is most likely not what its author meant: said at that line.
void CheckTosserArea(const TosserArea& tosserArea, std::string_view tag, const TosserIndex& tosser,
                     std::size_t position, const Conversion& conversion,
                     std::vector<Warning>& warnings) {
    const bool pathWithTab = tosserArea.messageBasePath.find('\t') != std::string_view::npos;
    if (!pathWithTab && !tosserArea.unlistedAddress) return;
    const auto add = [&](WarningKind kind, std::string text) {
        Warning& warning = warnings.emplace_back(
            Warning::AtLine(kind, std::move(text), tag, tosser.Line(position).number));
        warning.file = conversion.configuration.settings.tosserConfigPath;
    };
    if (pathWithTab) {
        std::string text = "Pfad von ";
        text += tag;
        text += " \"";
        AppendShowingTabs(text, tosserArea.messageBasePath);
        text += "\" mit Tabulator - so eingetragen !";
        add(WarningKind::ValueWithTab, std::move(text));
    }
    if (tosserArea.unlistedAddress) {
        std::string text = "Adresse -p";
        AppendShowingTabs(text, *tosserArea.unlistedAddress);
        text += " von ";
        text += tag;
        text += " fehlt in MAX.CTL - Adresse 0 !";
        add(WarningKind::AddressNotListed, std::move(text));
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
    std::string text = "ECHOAREA ";
    text += tag;
    text += ": ";
    AppendDecimal(text, static_cast<std::int64_t>(missing));
    text += missing == 1 ? " Zeichen fehlt" : " Zeichen fehlen";
    text += " in Codepage ";
    text += CodePageName(page);
    text += " - ? eingesetzt !";
    return Warning(WarningKind::NotInCodePage, std::move(text), tag);
}

}  // namespace

Conversion::Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses,
                       const AreaFormat& areaFormat)
    : configuration(readConfiguration),
      addresses(systemAddresses),
      format(areaFormat),
      writer(areaFormat.makeWriter(readConfiguration, systemAddresses)),
      overrides(readConfiguration.overrideRules),
      fidoAddresses(systemAddresses) {
    groupsAreWords = readConfiguration.settings.areaListFromFidoconfig;
    for (const GroupRule& rule : readConfiguration.groupRules) {
        if (groupsAreWords) {
            std::string group = rule.group;
            UpperCaseAscii(group);
            rulesOfGroup[group].push_back(groupRules.size());
        } else {
            rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(rule.letter))].push_back(
                groupRules.size());
        }
        groupRules.push_back(GroupRuleCount{&rule});
    }
}

const std::vector<std::size_t>& Conversion::RulesFor(const AreaLine& area) const {
    if (!groupsAreWords) {
        return rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(area.groupLetter))];
    }
    static const std::vector<std::size_t> kNone;
    std::string group(area.group);
    UpperCaseAscii(group);
    const auto found = rulesOfGroup.find(group);
    return found != rulesOfGroup.end() ? found->second : kNone;
}

namespace {

void StartOutcome(const AreaLine& area, const Conversion& conversion, AreaOutcome& outcome) {
    outcome.blocks.clear();
    outcome.blocksLeftOut = 0;
    outcome.warnings.clear();
    outcome.tosserLine.reset();
    outcome.fidoArea = nullptr;
    outcome.tosserFile = {};
    outcome.tosserLineNumber = 0;
    // The override depends on the tag alone: found once for all group rules of the area, and
    // for an area left out as well, so that the log knows which rules applied.
    outcome.override = conversion.overrides.Find(area.tag);
}

// The blocks of an area the tosser stores at `tosserArea`, one per group rule of its group.
// `check` adds the warnings about the tosser's entry, said only when a block is written.
template <typename Check>
void WriteBlocks(const AreaLine& area, const TosserArea& tosserArea, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome, Check check) {
    const std::vector<std::size_t>& rules = conversion.RulesFor(area);
    if (rules.empty()) {
        outcome.leftOut = LeftOut::NoGroupRule;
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
    block.messageBasePath = tosserArea.messageBasePath;
    block.squishFormat = tosserArea.squishFormat;
    AreaAttributes& attributes = block.attributes;
    attributes.originText = settings.originText;
    attributes.addressIndex = tosserArea.addressIndex;

    outcome.leftOut = LeftOut::None;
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
            // Only what goes into a block is worth a word.
            check(outcome.warnings);
            if (missing > 0) {
                outcome.warnings.push_back(
                    NotInCodePageWarning(area.tag, missing, settings.codePage));
            }
            checked = true;
        }
        block.prefix = rule.prefix;
        block.number = ++count.blocksWritten;
        block.originAddress = AddressAt(conversion.addresses, attributes.addressIndex);
        if (conversion.writer->WriteBlock(out, block, outcome.warnings)) {
            outcome.blocks.push_back(WrittenBlock{&rule, block.number});
        } else {
            ++outcome.blocksLeftOut;
        }
    }
}

}  // namespace

void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome) {
    StartOutcome(area, conversion, outcome);
    outcome.tosserLine = tosser.Find(area.tag);
    if (!outcome.tosserLine) {
        outcome.leftOut = LeftOut::NotInTosser;
        return;
    }
    const std::size_t position = *outcome.tosserLine;
    const TosserArea tosserArea = ParseTosserLine(tosser.Text(position), conversion.addresses);
    if (tosserArea.messageBasePath.empty()) {
        outcome.leftOut = tosserArea.passthru ? LeftOut::Passthru : LeftOut::NoPath;
        outcome.tosserFile = conversion.configuration.settings.tosserConfigPath;
        outcome.tosserLineNumber = tosser.Line(position).number;
        return;
    }
    WriteBlocks(area, tosserArea, conversion, out, outcome, [&](std::vector<Warning>& warnings) {
        CheckTosserArea(tosserArea, area.tag, tosser, position, conversion, warnings);
    });
}

void ConvertArea(const AreaLine& area, const Fidoconfig& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome) {
    StartOutcome(area, conversion, outcome);
    const FidoArea* fido = tosser.Find(area.tag);
    if (fido == nullptr) {
        outcome.leftOut = LeftOut::NotInTosser;
        return;
    }
    outcome.fidoArea = fido;
    outcome.tosserFile = tosser.FileName(fido->file);
    outcome.tosserLineNumber = fido->line;
    // Where groups are words, an area without one has no rule to look for.
    if (conversion.groupsAreWords && area.group.empty()) {
        outcome.leftOut = LeftOut::NoGroup;
        return;
    }
    if (fido->passthrough) {
        outcome.leftOut = LeftOut::Passthru;
        return;
    }
    // Said whatever becomes of the area: the sysop's fidoconfig holds what Maximus cannot use.
    if (fido->base == FidoMessageBase::Jam) {
        outcome.leftOut = LeftOut::Jam;
        outcome.warnings.push_back(FidoJamWarning(tosser, *fido));
        return;
    }
    if (fido->base == FidoMessageBase::Other) {
        outcome.leftOut = LeftOut::UnknownBase;
        outcome.warnings.push_back(FidoUnknownBaseWarning(tosser, *fido));
        return;
    }
    if (!fido->pathHasSeparator) {
        outcome.leftOut = LeftOut::NoPath;
        outcome.warnings.push_back(
            FidoPathWithoutSeparatorWarning(tosser, *fido, conversion.pathSeparator));
        return;
    }
    TosserArea tosserArea;
    tosserArea.messageBasePath = fido->path;
    tosserArea.squishFormat = fido->base == FidoMessageBase::Squish;
    const std::string_view address = tosser.AddressOf(*fido);
    const std::optional<std::size_t> index =
        address.empty() ? std::nullopt : conversion.fidoAddresses.Find(address);
    tosserArea.addressIndex = index ? static_cast<std::int32_t>(*index) : 0;
    WriteBlocks(area, tosserArea, conversion, out, outcome, [&](std::vector<Warning>& warnings) {
        if (address.empty()) {
            if (!conversion.fidoWithoutAddressSaid) {
                warnings.push_back(FidoNoAddressWarning(tosser, *fido));
                conversion.fidoWithoutAddressSaid = true;
            }
        } else if (!index) {
            warnings.push_back(FidoAddressNotListedWarning(tosser, *fido, address));
        }
    });
}

}  // namespace tarnvex
