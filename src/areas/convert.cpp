#include "areas/convert.h"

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

}  // namespace

Conversion::Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses,
                       const AreaFormat& areaFormat)
    : configuration(readConfiguration),
      addresses(systemAddresses),
      format(areaFormat),
      overrides(readConfiguration.overrideRules) {
    for (const GroupRule& rule : readConfiguration.groupRules) {
        rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(rule.letter))].push_back(
            groupRules.size());
        groupRules.push_back(GroupRuleCount{&rule});
    }
}

void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome) {
    outcome.blocks.clear();
    outcome.blocksLeftOut = 0;
    outcome.warnings.clear();
    // The override depends on the tag alone: found once for all group rules of the area, and
    // for an area left out as well, so that the log knows which rules applied.
    outcome.override = conversion.overrides.Find(area.tag);
    outcome.tosserLine = tosser.Find(area.tag);
    if (!outcome.tosserLine) {
        outcome.leftOut = LeftOut::NotInTosser;
        return;
    }
    const TosserArea tosserArea =
        ParseTosserLine(tosser.Text(*outcome.tosserLine), conversion.addresses);
    if (tosserArea.messageBasePath.empty()) {
        outcome.leftOut = tosserArea.passthru ? LeftOut::Passthru : LeftOut::NoPath;
        return;
    }
    const auto group = static_cast<unsigned char>(ToUpperAscii(area.groupLetter));
    const std::vector<std::size_t>& rules = conversion.rulesOfLetter[group];
    if (rules.empty()) {
        outcome.leftOut = LeftOut::NoGroupRule;
        return;
    }

    const Settings& settings = conversion.configuration.settings;
    AreaBlock block;
    block.padWidth = settings.padWidth;
    block.descriptionMode = settings.descriptionMode;
    block.tag = area.tag;
    block.description = area.description;
    block.messageBasePath = tosserArea.messageBasePath;
    block.squishFormat = tosserArea.squishFormat;
    AreaAttributes& attributes = block.attributes;
    attributes.originText = settings.originText;
    attributes.addressIndex = tosserArea.addressIndex;

    outcome.leftOut = LeftOut::None;
    bool checked = false;
    for (const std::size_t position : rules) {
        GroupRuleCount& count = conversion.groupRules[position];
        const GroupRule& rule = *count.rule;
        ResolveGroupAttributes(area, rule, outcome.override, attributes);
        if (attributes.exclude) {
            outcome.leftOut = LeftOut::Excluded;
            return;
        }
        if (!checked) {
            // Only what goes into a block is worth a word.
            CheckTosserArea(tosserArea, area.tag, tosser, *outcome.tosserLine, conversion,
                            outcome.warnings);
            checked = true;
        }
        block.prefix = rule.prefix;
        block.number = ++count.blocksWritten;
        block.originAddress = AddressAt(conversion.addresses, attributes.addressIndex);
        if (conversion.format.writeBlock(out, block, outcome.warnings)) {
            outcome.blocks.push_back(WrittenBlock{&rule, block.number});
        } else {
            ++outcome.blocksLeftOut;
        }
    }
}

}  // namespace tarnvex
