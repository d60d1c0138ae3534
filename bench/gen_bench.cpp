// tarnvex-gen-bench N DIR [OVERRIDES] [--fidoconfig] [--squish-includes] [--maxng]
//
// Writes the input of a made-up but plausible OS/2 echomail BBS with N areas into DIR:
// TARNVEX.CFG, MAX.CTL, ZEBVERW.CFG and SQUISH.CFG, all with CR LF line ends. With --fidoconfig
// also the same tosser areas as a Husky fidoconfig (fido/config, which includes fido/areas.1 and
// fido/areas.2; LF line ends, as on the Unix it runs on), their groups and descriptions taken
// from the area list, and FIDO.CFG, which reads that file as tosser configuration and area list.
// With --squish-includes SQUISH.CFG holds a fifth of its areas and includes squish.d/1.cfg to
// 3.cfg, which hold three more, and names an AREAS.BBS for the rest (SplitTosser).
//
// The output must be byte-identical on every machine and compiler, so randomness comes from a
// hand-written splitmix64 and plain integer arithmetic (no <random> distributions, no floats).
// Each file draws from its own stream: the override count changes TARNVEX.CFG only, so two runs
// that differ only in OVERRIDES time the rule matching and nothing else.

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The modulo bias is far below anything a benchmark could notice.
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }
    bool Percent(std::uint32_t p) { return Below(100) < p; }
    bool PerMille(std::uint32_t p) { return Below(1000) < p; }
    template <typename T, std::size_t K>
    const T& Pick(const T (&items)[K]) {
        return items[Below(static_cast<std::uint32_t>(K))];
    }

  private:
    std::uint64_t state_;
};

struct Family {
    const char* tag;
    const char* directory;
    char group;             // 'X' has no group rule: such areas get no block
    std::uint32_t weight;   // share of the areas, in percent
    const char* netPrefix;  // colon prefix some area managers put in front of descriptions
};

const Family kFamilies[] = {
    {"FIDO.GER", "D:\\MSGS\\FIDO\\GER", 'F', 30, ""},
    {"FIDO.INT", "D:\\MSGS\\FIDO\\INT", 'I', 12, "FIDO: "},
    {"NET", "E:\\MSGS\\NET", 'N', 12, "NET: "},
    {"OS2NET", "E:\\MSGS\\OS2NET", 'O', 10, "OS2NET: "},
    {"ZNET", "E:\\MSGS\\ZNET", 'Z', 8, "Z-Netz: "},
    {"AMIGA", "F:\\MSGS\\AMIGA", 'M', 6, "AMIGA: "},
    {"REGIO.HH", "F:\\MSGS\\REGIO", 'R', 10, "HH: "},
    {"SYSOP", "D:\\MSGS\\SYSOP", 'S', 4, ""},
    {"LOKAL", "F:\\MSGS\\LOKAL", 'X', 4, ""},
};
constexpr std::uint32_t kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];

struct Topic {
    const char* tag;
    const char* text;
};

const Topic kTopics[] = {
    {"TECHNIK", "Technik allgemein"},
    {"HARDWARE", "Hardware, Bastelecke und Aufruestung"},
    {"SOFTWARE", "Software aller Art"},
    {"OS2", "OS/2 Warp und Workplace Shell"},
    {"DOS", "MS-DOS, DR-DOS und 4DOS"},
    {"LINUX", "Linux und freie Unixe"},
    {"ATARI", "Atari ST, TT und Falcon"},
    {"MODEM", "Modems, Protokolle und Init-Strings"},
    {"ISDN", "ISDN-Karten und CAPI"},
    {"PROGRAMM", "Programmierung allgemein"},
    {"PASCAL", "Turbo Pascal und Delphi"},
    {"CPP", "C und C++"},
    {"ASSEMBLER", "Assembler fuer x86 und 68k"},
    {"GRAFIK", "Grafik, Raytracing und Bildbearbeitung"},
    {"MUSIK", "Musik, MIDI und Tracker"},
    {"SPIELE", "Computerspiele und Loesungen"},
    {"RECHT", "Recht und Gesetz"},
    {"POLITIK", "Politik und Zeitgeschehen"},
    {"UMWELT", "Umwelt und Naturschutz"},
    {"AUTO", "Auto und Verkehr"},
    {"KOCHEN", "Kochen und Rezepte"},
    {"REISEN", "Reisen und Urlaub"},
    {"SPORT", "Sport allgemein"},
    {"FUSSBALL", "Fussball, Bundesliga und Regionalliga"},
    {"FILME", "Kino, Filme und Fernsehen"},
    {"BUECHER", "Buecher und Literatur"},
    {"HUMOR", "Witze und Humor"},
    {"FLOHMARKT", "Flohmarkt: biete und suche"},
    {"JOBS", "Stellenangebote und Gesuche"},
    {"WETTER", "Wetter und Klima"},
    {"FUNK", "Amateurfunk und CB-Funk"},
    {"ELEKTRONIK", "Elektronik und Schaltungen"},
    {"MAILER", "Mailer: BinkleyTerm, FrontDoor und Co."},
    {"TOSSER", "Tosser und Areamanager"},
    {"BBS", "Mailboxprogramme"},
    {"VIREN", "Viren, Trojaner und Schutz"},
    {"DATENSCHUTZ", "Datenschutz und Verschluesselung"},
    {"WISSENSCHAFT", "Wissenschaft und Forschung"},
    {"ASTRONOMIE", "Astronomie und Raumfahrt"},
    {"GESCHICHTE", "Geschichte"},
    {"PHILOSOPHIE", "Philosophie und Religion"},
    {"TIERE", "Haustiere und Tierschutz"},
    {"GARTEN", "Haus und Garten"},
    {"FOTO", "Fotografie"},
    {"MEDIZIN", "Medizin und Gesundheit"},
    {"BOERSE", "Boerse und Geldanlage"},
    {"TALK", "Plauderecke"},
    {"USER", "Fragen von Usern an Sysops"},
    {"NEWS", "Neuigkeiten aus dem Netz"},
    {"SCIFI", "Science Fiction und Fantasy"},
};
constexpr std::uint32_t kTopicCount = sizeof kTopics / sizeof kTopics[0];

// Each with and without domain in MAX.CTL; the tosser's -p must name them without one to match.
const char* const kAddresses[] = {
    "2:240/1234.0", "2:2400/12.0",   "21:492/1234.0",  "81:449/2.0",
    "100:4900/7.0", "242:4900/99.0", "44:4910/1234.0", "90:400/1.0",
};
const char* const kDomains[] = {"fidonet", "fidonet",  "os2net",   "os2net",
                                "znet",    "amiganet", "regionet", "sysopnet"};
constexpr std::uint32_t kAddressCount = sizeof kAddresses / sizeof kAddresses[0];

const char* const kLinks[] = {"2:240/0",     "2:240/500", "2:240/2010", "2:2400/1",
                              "2:2490/1000", "21:492/0",  "81:449/0",   "100:4900/0",
                              "242:4900/1",  "44:4910/0", "90:400/0",   "2:240/1234.3"};
const char* const kPrivileges[] = {"Twit",   "Disgrace", "Limited", "Normal", "Worthy",
                                   "Privil", "Favored",  "Extra",   "Clerk"};
const char kLevelLetters[] = {'T', 'D', 'L', 'N', 'W', 'P', 'F', 'E', 'C'};

struct Area {
    std::uint8_t family;
    std::uint8_t topic;
    std::int8_t accessNumber;  // -1: none
    char group;
};

struct Layout {
    std::uint32_t count;
    int numberWidth;
    std::vector<Area> areas;
};

void AddLine(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(length) < sizeof buffer
                                   ? static_cast<std::size_t>(length)
                                   : sizeof buffer - 1);
}

// The area index goes into the tag so that tags stay unique at any N.
std::string AreaTag(const Layout& layout, std::uint32_t index) {
    const Area& area = layout.areas[index];
    return Format("%s.%s.%0*u", kFamilies[area.family].tag, kTopics[area.topic].tag,
                  layout.numberWidth, static_cast<unsigned>(index));
}

std::string AreaPath(const Layout& layout, std::uint32_t index) {
    const Area& area = layout.areas[index];
    return Format("%s\\%s_%0*u", kFamilies[area.family].directory, kTopics[area.topic].tag,
                  layout.numberWidth, static_cast<unsigned>(index));
}

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return text;
}

Layout MakeLayout(std::uint32_t count) {
    Layout layout;
    layout.count = count;
    layout.numberWidth = 5;
    for (std::uint32_t limit = 100000; count > limit && layout.numberWidth < 9; limit *= 10) {
        ++layout.numberWidth;
    }
    std::uint32_t weightSum = 0;
    for (const Family& family : kFamilies)
        weightSum += family.weight;

    Rng rng(0x7A52'0001);
    layout.areas.resize(count);
    for (Area& area : layout.areas) {
        std::uint32_t roll = rng.Below(weightSum);
        std::uint32_t family = 0;
        while (roll >= kFamilies[family].weight)
            roll -= kFamilies[family++].weight;
        area.family = static_cast<std::uint8_t>(family);
        area.topic = static_cast<std::uint8_t>(rng.Below(kTopicCount));
        area.group = kFamilies[family].group;
        // Hand-edited lists mix the case of group letters.
        if (rng.Percent(3)) area.group = static_cast<char>(area.group + 32);
        area.accessNumber = -1;
        if (rng.Percent(30)) {
            static const std::int8_t kNumbers[] = {1, 1, 1, 2, 2, 3, 4, 5, 9};
            area.accessNumber = rng.Pick(kNumbers);
        }
    }
    return layout;
}

std::string Description(Rng& rng, const Area& area, std::uint32_t index) {
    const char* text = kTopics[area.topic].text;
    std::string description;
    switch (rng.Below(6)) {
        case 0:
            description = Format("%s - Diskussion", text);
            break;
        case 1:
            description = Format("%s (Bereich %u)", text, static_cast<unsigned>(index));
            break;
        case 2:
            description = Format("Rund um: %s", text);
            break;
        default:
            description = text;
            break;
    }
    const char* prefix = kFamilies[area.family].netPrefix;
    if (*prefix != '\0' && rng.Percent(60)) description.insert(0, prefix);
    return description;
}

// `descriptions` gets each area's description by its index; empty: the line has none.
std::string GenerateAreaList(const Layout& layout, std::vector<std::string>& descriptions) {
    Rng rng(0x7A52'0002);
    std::string out;
    out.reserve(static_cast<std::size_t>(layout.count) * 80 + 4096);
    AddLine(out, "; ZEBVERW - Bereichsliste des Areamanagers");
    AddLine(out, "; Automatisch gepflegt, Aenderungen von Hand nur bei gestopptem Mailer!");
    AddLine(out, ";");
    AddLine(out, "Sysop      Hans Tarnow");
    AddLine(out, "Uplink     2:240/0      GEHEIM   FIDO.*");
    AddLine(out, "Uplink     21:492/0     OS2PW    OS2NET.*");
    AddLine(out, "Uplink     81:449/0     ZPASS    ZNET.*");
    AddLine(out, "AreafixLog C:\\ZEB\\AREAFIX.LOG");
    AddLine(out, "");
    descriptions.assign(layout.count, std::string());

    // The list is kept in sections, one per network, like a sysop would.
    for (std::uint32_t family = 0; family < kFamilyCount; ++family) {
        AddLine(out, "");
        AddLine(out, Format("; ===== %s =====", kFamilies[family].tag));
        std::uint32_t inSection = 0;
        for (std::uint32_t index = 0; index < layout.count; ++index) {
            const Area& area = layout.areas[index];
            if (area.family != family) continue;
            if (++inSection % 250 == 0) AddLine(out, Format("; --- %u ---", inSection));

            std::string tag = AreaTag(layout, index);
            if (rng.Percent(1)) tag = LowerAscii(tag);
            const char* keyword = rng.Percent(90) ? "echoarea" : rng.Pick({"EchoArea", "ECHOAREA"});
            const char* gap = rng.Percent(85) ? " " : "   ";
            std::string line = Format("%s%s%s %c ", keyword, gap, tag.c_str(), area.group);
            if (area.accessNumber >= 0) line += Format("^%d ", area.accessNumber);
            if (rng.PerMille(1)) {
                // The odd line without a description, as found in real lists.
                if (rng.Percent(50)) {
                    line += "\"\"";
                } else {
                    line.pop_back();
                }
            } else {
                descriptions[index] = Description(rng, area, index);
                line += '"';
                line += descriptions[index];
                line += '"';
            }
            AddLine(out, line);
        }
    }
    return out;
}

// What a tosser line says beyond its tag, for writing the same area into a fidoconfig.
struct TosserEntry {
    std::string tag;
    std::uint32_t index = 0;  // into the layout, or the orphan's number
    bool orphan = false;      // only the tosser knows it
    bool duplicate = false;   // a second line for a tag further up
    bool passthru = false;
    bool squish = false;
    std::string path;           // as the echoarea line has it, also for a passthru area
    std::string options;        // the rest of the line behind the path, with its leading blank
    std::int32_t address = -1;  // into kAddresses; -1: none
    std::uint32_t addressStyle = 0;
    std::vector<const char*> links;
};

std::string TosserOptions(Rng& rng, bool squish, TosserEntry& entry) {
    std::string options;
    if (squish) {
        options += rng.Pick({" -$", " -$", " -$m500", " -$m1000 -$d60", " -$d30"});
    } else if (rng.Percent(50)) {
        options += " -f";
    }
    if (rng.Percent(40)) {
        const std::uint32_t address = rng.Below(kAddressCount);
        const std::uint32_t style = rng.Below(20);
        entry.address = static_cast<std::int32_t>(address);
        entry.addressStyle = style;
        if (style < 17) {
            options += Format(" -p%s", kAddresses[address]);
        } else if (style < 19) {
            // With a domain it names no entry of the address list.
            options += Format(" -p%s@%s", kAddresses[address], kDomains[address]);
        } else {
            std::string bare = kAddresses[address];
            bare.resize(bare.size() - 2);  // "2:240/1234" instead of "2:240/1234.0"
            options += " -p" + bare;
        }
    }
    if (rng.Percent(5)) options += " -h";
    if (rng.Percent(3)) options += " -x";
    // Stepping by a number coprime to the table size never names a link twice.
    constexpr std::uint32_t kLinkCount = sizeof kLinks / sizeof kLinks[0];
    const std::uint32_t first = rng.Below(kLinkCount);
    const std::uint32_t links = 1 + rng.Below(4);
    for (std::uint32_t i = 0; i < links; ++i) {
        options += ' ';
        options += kLinks[(first + 5 * i) % kLinkCount];
        entry.links.push_back(kLinks[(first + 5 * i) % kLinkCount]);
    }
    return options;
}

// SQUISH.CFG as lines, so that its areas can also be spread over several files.
struct TosserConfig {
    struct Line {
        std::string text;
        std::int32_t entry;  // its echoarea line in the entries; -1: a comment or a blank line
    };
    std::string head;  // up to the first area
    std::vector<Line> lines;
};

std::string PlainTosserConfig(const TosserConfig& config) {
    std::string out;
    out.reserve(config.head.size() + config.lines.size() * 110);
    out += config.head;
    for (const TosserConfig::Line& line : config.lines)
        AddLine(out, line.text);
    return out;
}

// `entries` gets the echoarea lines in file order.
TosserConfig GenerateTosserConfig(const Layout& layout, std::vector<TosserEntry>& entries) {
    Rng rng(0x7A52'0003);
    TosserConfig config;
    std::string& out = config.head;
    AddLine(out, "; SQUISH.CFG - Squish 1.11 fuer OS/2");
    AddLine(out, ";");
    for (std::uint32_t i = 0; i < kAddressCount; ++i) {
        AddLine(out, Format("Address         %s", kAddresses[i]));
    }
    AddLine(out, "Origin          Tarnvex Mailbox Hamburg");
    AddLine(out, "NetFile         C:\\BINK\\INBOUND");
    AddLine(out, "NetFile         C:\\BINK\\KNOWN");
    AddLine(out, "Outbound        C:\\BINK\\OUTBOUND");
    AddLine(out, "Log             C:\\SQUISH\\SQUISH.LOG");
    AddLine(out, "LogLevel        5");
    AddLine(out, "Routing         C:\\SQUISH\\ROUTE.CFG");
    AddLine(out, "Compress        C:\\SQUISH\\COMPRESS.CFG");
    AddLine(out, "Duplicates      4000");
    AddLine(out, "Buffers         Large");
    AddLine(out, "Track           C:\\SQUISH\\TRACK.LOG");
    AddLine(out, "Statistics      C:\\SQUISH\\SQUISH.STA");
    AddLine(out, "");
    AddLine(out, "netarea         NETMAIL         C:\\MSGS\\NETMAIL");
    AddLine(out, "BadArea         BAD_MSGS        C:\\MSGS\\BAD -$");
    AddLine(out, "DupeArea        DUPES           C:\\MSGS\\DUPES -$");
    AddLine(out, "LocalArea       SYSOP.INTERN    C:\\MSGS\\INTERN -$");
    AddLine(out, "");
    std::vector<TosserConfig::Line>& lines = config.lines;
    lines.reserve(layout.count + layout.count / 20 + 16);
    const auto addArea = [&](std::string text) {
        lines.push_back({std::move(text), static_cast<std::int32_t>(entries.size() - 1)});
    };

    std::vector<std::uint32_t> order(layout.count);
    for (std::uint32_t i = 0; i < layout.count; ++i)
        order[i] = i;
    for (std::uint32_t i = layout.count; i > 1; --i) {
        const std::uint32_t j = rng.Below(i);
        const std::uint32_t swap = order[i - 1];
        order[i - 1] = order[j];
        order[j] = swap;
    }

    std::uint32_t written = 0;
    std::uint32_t orphan = 0;
    std::vector<std::uint32_t> seen;
    for (const std::uint32_t index : order) {
        // Areas the area manager lists but the tosser was never told about.
        if (rng.Percent(5)) continue;
        if (++written % 200 == 0) lines.push_back({Format("; Block %u", written / 200), -1});
        // Areas only the tosser knows, left over from old uplinks.
        if (rng.Percent(2)) {
            TosserEntry& entry = entries.emplace_back();
            entry.tag = Format("ALT.%s.%u", kTopics[rng.Below(kTopicCount)].tag,
                               static_cast<unsigned>(orphan));
            entry.index = orphan;
            entry.orphan = true;
            entry.squish = true;
            entry.links.push_back("2:240/0");
            entry.path = Format("G:\\ALT\\A%06u", static_cast<unsigned>(orphan));
            entry.options = " -$ 2:240/0";
            addArea(Format("EchoArea %s  %s%s", entry.tag.c_str(), entry.path.c_str(),
                           entry.options.c_str()));
            ++orphan;
        }

        std::string tag = AreaTag(layout, index);
        if (rng.Percent(1)) tag = LowerAscii(tag);
        const char* keyword = rng.Percent(95) ? "EchoArea" : rng.Pick({"ECHOAREA", "echoarea"});
        TosserEntry& entry = entries.emplace_back();
        entry.tag = tag;
        entry.index = index;
        std::string line;
        if (rng.Percent(2)) {
            // Passthru: the message base path is a dummy.
            entry.passthru = true;
            entry.path = "P:\\PASSTHRU";
            entry.options = " -0" + TosserOptions(rng, false, entry);
        } else {
            entry.squish = rng.Percent(70);
            entry.path = AreaPath(layout, index);
            entry.options = TosserOptions(rng, entry.squish, entry);
        }
        line = Format("%s %-32s %s", keyword, tag.c_str(), entry.path.c_str());
        line += entry.options;
        addArea(std::move(line));
        if (rng.PerMille(1)) seen.push_back(index);
    }

    // A second definition further down, which the first one shadows.
    lines.push_back({"", -1});
    lines.push_back({"; doppelt, bei Gelegenheit aufraeumen", -1});
    for (const std::uint32_t index : seen) {
        TosserEntry& entry = entries.emplace_back();
        entry.tag = AreaTag(layout, index);
        entry.index = index;
        entry.duplicate = true;
        entry.squish = true;
        entry.path = Format("G:\\DOPPELT\\D%u", static_cast<unsigned>(index));
        entry.options = " -$";
        addArea(Format("EchoArea %s %s -$", entry.tag.c_str(), entry.path.c_str()));
    }
    return config;
}

// The same areas in SQUISH.CFG, three files it includes and an AREAS.BBS, read in the order of
// the one file: SQUISH.CFG holds the first fifth and includes squish.d/1.cfg (which includes
// 2.cfg at its end) and then squish.d/3.cfg; the AREAS.BBS, read after all of them, the last
// fifth with the second lines of the tags listed twice, so the first line of a tag stays first.
struct SplitTosserConfig {
    std::string main;
    std::string includes[3];
    std::string areasBbs;
};

// An echoarea line as an AREAS.BBS has it: PATH TAG and the flags and nodes behind it. Where
// the flag alone said passthru or Squish, a mark before the path says it now and then instead.
std::string AreasBbsLine(Rng& rng, const TosserEntry& entry) {
    std::string_view options = entry.options;
    std::string mark;
    const bool markOnly = rng.Percent(50);
    if (entry.passthru && markOnly) {
        mark = "#";
        options.remove_prefix(3);  // " -0"
    } else if (entry.squish && markOnly && options.substr(0, 3) == " -$" &&
               (options.size() == 3 || options[3] == ' ')) {
        mark = "$";
        options.remove_prefix(3);
    }
    std::string line = mark + entry.path + ' ' + entry.tag;
    line += options;
    if (rng.PerMille(5)) line += " ; vom Uplink umbenannt";
    return line;
}

SplitTosserConfig SplitTosser(const TosserConfig& config, const std::vector<TosserEntry>& entries) {
    SplitTosserConfig files;
    std::string* parts[5] = {&files.main, &files.includes[0], &files.includes[1],
                             &files.includes[2], &files.areasBbs};
    files.main = config.head;
    AddLine(files.main, "AreasBBS        AREAS.BBS");
    AddLine(files.main, "");
    AddLine(files.areasBbs, "2:240/1234 ! Tarnvex Mailbox Hamburg");
    AddLine(files.areasBbs, "; AREAS.BBS - die aelteren Bereiche, noch vom Vorgaenger gepflegt");
    AddLine(files.areasBbs, ";");
    for (int i = 0; i < 3; ++i)
        AddLine(files.includes[i], Format("; squish.d\\%d.cfg - Bereiche, Teil %d", i + 1, i + 2));

    Rng rng(0x7A52'0006);
    const std::size_t areas = entries.size();
    std::size_t part = 0;
    for (const TosserConfig::Line& line : config.lines) {
        // A comment stays with the area before it.
        if (line.entry >= 0) {
            while (part < 4 && static_cast<std::size_t>(line.entry) >= (part + 1) * areas / 5) {
                ++part;
            }
        }
        std::string& out = *parts[part];
        if (part == 4 && line.entry >= 0) {
            AddLine(out, AreasBbsLine(rng, entries[static_cast<std::size_t>(line.entry)]));
        } else {
            AddLine(out, line.text);
        }
    }
    AddLine(files.main, "Include         squish.d/1.cfg");
    AddLine(files.main, "Include         squish.d/3.cfg");
    AddLine(files.includes[0], "include squish.d/2.cfg");
    return files;
}

std::string GenerateSystemControl() {
    std::string out;
    AddLine(out, "% Maximus-CBCS Systemsteuerdatei");
    AddLine(out, "%");
    AddLine(out, "System Section");
    AddLine(out, "        Name            Tarnvex Mailbox Hamburg");
    AddLine(out, "        SysOp           Hans Tarnow");
    AddLine(out, "        Snoop");
    AddLine(out, "        Video           IBM");
    AddLine(out, "        Multitasker     OS/2");
    AddLine(out, "        Path System     C:\\MAX\\");
    AddLine(out, "        Path Misc       C:\\MAX\\MISC\\");
    AddLine(out, "        Path Lang       C:\\MAX\\LANG\\");
    AddLine(out, "        Path Temp       C:\\MAX\\TEMP\\");
    AddLine(out, "        Path IPC        C:\\MAX\\IPC\\");
    AddLine(out, "        File Password   C:\\MAX\\USER");
    AddLine(out, "        File Access     C:\\MAX\\ACCESS");
    AddLine(out, "        Log File        C:\\MAX\\MAX.LOG");
    AddLine(out, "        Log Mode        Verbose");
    AddLine(out, "        MCP Pipe        \\pipe\\maximus\\mcp");
    AddLine(out, "End System Section");
    AddLine(out, "");
    AddLine(out, "Matrix and EchoMail Section");
    for (std::uint32_t i = 0; i < kAddressCount; ++i) {
        // Half of them with the domain, which the reader drops.
        if (i % 2 == 0) {
            AddLine(out, Format("        Address         %s@%s", kAddresses[i], kDomains[i]));
        } else {
            AddLine(out, Format("        Address         %s", kAddresses[i]));
        }
    }
    AddLine(out, "        Path NetInfo    C:\\BINK\\NODELIST");
    AddLine(out, "        Nodelist Version 7");
    AddLine(out, "        Log EchoMail    C:\\SQUISH\\ECHOTOSS.LOG");
    AddLine(out, "        After Edit Exit 11");
    AddLine(out, "        After EchoMail Exit 12");
    AddLine(out, "        Message Edit Ask   LocalAttach");
    AddLine(out, "End Matrix and EchoMail Section");
    return out;
}

// A pattern and its options, as it goes behind "override ".
std::string OverrideOptions(Rng& rng, bool mayExclude) {
    const std::uint32_t kind = rng.Below(100);
    if (mayExclude && kind < 25) return std::string();
    std::string options;
    if (kind < 45) {
        options = Format(" r/o%c", rng.Pick(kLevelLetters));
        if (rng.Percent(30)) options = " r/o";
    } else if (kind < 60) {
        options = rng.Pick({" pub", " real", " pub real", " PUB", " Real"});
    } else if (kind < 75) {
        options = Format(" %s", rng.Pick(kPrivileges));
        if (rng.Percent(20)) options += "/1";
    } else if (kind < 90) {
        options = Format(" !%u_Sonderbereich_Tarnvex", static_cast<unsigned>(rng.Below(8)));
        if (rng.Percent(40)) options += " pub";
    } else {
        // One draw per statement: the order of argument evaluation is up to the compiler.
        const char level = rng.Pick(kLevelLetters);
        const char* access = rng.Pick(kPrivileges);
        const unsigned address = rng.Below(8);
        options = Format(" r/o%c pub %s !%u_Moderiert_von_Hans", level, access, address);
    }
    return options;
}

std::string GenerateConfig(const Layout& layout, std::uint32_t overrides) {
    std::string out;
    AddLine(out, "; TARNVEX.CFG - Erzeugung der ECHOS.CTL fuer Maximus");
    AddLine(out, ";");
    AddLine(out, "squishcfg SQUISH.CFG");
    AddLine(out, "maxctl    MAX.CTL");
    AddLine(out, "zebcfg    ZEBVERW.CFG");
    AddLine(out, "echoctl   ECHOS.CTL");
    AddLine(out, "origin    Tarnvex_Mailbox_Hamburg_-_OS/2_rulez");
    AddLine(out, "DPUNKT    KILL");
    AddLine(out, "DESC      TAG+DESC");
    AddLine(out, "PAD       4");
    AddLine(out, "");
    AddLine(out, "; Gruppe  Buchst. Zugang  Praefix  Optionen");
    static const char* const kGroups[] = {
        "group F Normal  A !0_Tarnvex_Mailbox_Hamburg ^1=Worthy ^2=Privil ^5=Extra",
        "group f Worthy  B r/oL pub ^3=Favored",
        "group I Normal  C !1_Tarnvex_International ^1=Worthy",
        "group I Privil  D r/o",
        "group N Normal  E !2_Tarnvex_NET-Zugang pub ^2=Worthy ^4=Privil",
        "group N Extra   G real r/oW",
        "group O Normal  H !3_OS/2_Netz_Knoten_Tarnvex ^1=Favored",
        "group O Worthy  J pub",
        "group Z Normal  K !4_Z-Netz_Gate_Hamburg real ^1=Worthy ^9=",
        "group Z Normal  L r/oN",
        "group M Normal  M !5_AmigaNet_Tarnvex ^2=Privil",
        "group M Limited N r/oD",
        "group M Favored O real pub",
        "group R Normal  P !Regionales_aus_Hamburg pub ^1=Worthy ^2=Privil ^3=Favored",
        "group R Normal  Q !6_Hamburg_Regional r/oX",
        "group R Favored R",
        "group S Sysop   S !7_Tarnvex_Sysop-Netz r/oE real ^1=Clerk ^1=Extra",
        "group S Clerk   T r/oC",
        "group S Extra   U !Sysop_intern",
        "group S Sysop   V pub real r/oPRIV",
    };
    for (const char* group : kGroups)
        AddLine(out, group);
    AddLine(out, "");
    AddLine(out, "; Ausnahmen: die letzte passende Zeile gilt");

    // Broad rules first so that the narrower ones further down win. However many rules there
    // are, the number of broad ones stays put, so the published areas barely change with it.
    Rng rng(0x7A52'0004);
    const std::uint32_t families = overrides < 3 ? overrides : 3;
    const std::uint32_t topicRest = overrides - families;
    const std::uint32_t topics = topicRest < 15 ? topicRest : 15;
    const std::uint32_t rest = overrides - families - topics;
    const std::uint32_t ranges = rest < 20 ? rest / 2 : 10 + (rest - 20) / 6;
    const std::uint32_t singles = rest - ranges;

    for (std::uint32_t i = 0; i < families; ++i) {
        const Family& family = kFamilies[rng.Below(kFamilyCount)];
        AddLine(out, Format("override %s.*%s", family.tag, OverrideOptions(rng, false).c_str()));
    }
    for (std::uint32_t i = 0; i < topics; ++i) {
        const Family& family = kFamilies[rng.Below(kFamilyCount)];
        const Topic& topic = kTopics[rng.Below(kTopicCount)];
        const char* star = rng.Percent(80) ? ".*" : "*";
        AddLine(out, Format("override %s.%s%s%s", family.tag, topic.tag, star,
                            OverrideOptions(rng, true).c_str()));
    }
    for (std::uint32_t i = 0; i < ranges + singles; ++i) {
        if (layout.count == 0) break;
        std::string pattern = AreaTag(layout, rng.Below(layout.count));
        if (i < ranges) {
            pattern.resize(pattern.size() - 2);  // a hundred numbers, of which few exist
            pattern += '*';
        } else if (rng.Percent(30)) {
            pattern += '*';
        }
        if (rng.Percent(10)) pattern = LowerAscii(pattern);
        AddLine(out, Format("override %s%s", pattern.c_str(), OverrideOptions(rng, true).c_str()));
    }
    return out;
}

// The family's folder below the message base as a Unix tosser names it: "FIDO\GER", "fido/ger".
std::string UnixFolder(const char* directory) {
    std::string_view path = directory;
    path.remove_prefix(path.find("MSGS\\") + 5);
    std::string folder = LowerAscii(std::string(path));
    for (char& c : folder) {
        if (c == '\\') c = '/';
    }
    return folder;
}

// The area's address in the style its SQUISH.CFG line has; each names the same entry of MAX.CTL
// here, where the domain is ignored and a missing point is 0.
std::string FidoAddress(const TosserEntry& entry) {
    const auto address = static_cast<std::size_t>(entry.address);
    std::string text = kAddresses[address];
    if (entry.addressStyle >= 19) {
        text.resize(text.size() - 2);
    } else if (entry.addressStyle >= 17) {
        text += '@';
        text += kDomains[address];
    }
    return text;
}

struct Fidoconfig {
    std::string main;
    std::string areas[2];  // the two included files
};

// The tosser's areas as a Husky fidoconfig; groups and descriptions from the area list, whose
// areas the tosser does not know are missing here as they are from SQUISH.CFG.
Fidoconfig GenerateFidoconfig(const Layout& layout, const std::vector<TosserEntry>& entries,
                              const std::vector<std::string>& descriptions) {
    const auto add = [](std::string& out, const std::string& line) {
        out += line;
        out += '\n';
    };
    Fidoconfig files;
    std::string& out = files.main;
    add(out, "# fidoconfig of the Tarnvex Mailbox, Husky on Linux");
    add(out, "#");
    for (std::uint32_t i = 0; i < kAddressCount; ++i) {
        add(out, Format("Address %s@%s", kAddresses[i], kDomains[i]));
    }
    add(out, "Sysop Hans Tarnow");
    add(out, "set base=/var/spool/fido/msgbase");
    add(out, "set spool=/var/spool/fido");
    add(out, "Inbound [spool]/inbound");
    add(out, "ProtInbound [spool]/inbound/protected");
    add(out, "Outbound [spool]/outbound");
    add(out, "");
    add(out, "NetmailArea NETMAIL [base]/netmail -b squish");
    add(out, "BadArea BAD_MSGS [base]/bad -b squish");
    add(out, "DupeArea DUPES [base]/dupes -b squish");
    add(out, "LocalArea SYSOP.INTERN [base]/intern -b squish");
    add(out, "");
    add(out, "if \"[module]\"==\"hpt\"");
    add(out, "EchoAreaDefaults -b squish -dupecheck move -dupehistory 11 -p 60");
    add(out, "endif");
    add(out, "include fido/areas.1");
    add(out, "include fido/areas.2");

    add(files.areas[1], "# the second half, purged sooner");
    add(files.areas[1], "EchoAreaDefaults -b squish -dupecheck move -dupehistory 14 -p 30");
    Rng rng(0x7A52'0005);
    const std::size_t half = entries.size() / 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TosserEntry& entry = entries[i];
        std::string line = "EchoArea ";
        line += entry.tag;
        if (entry.passthru) {
            line += " passthrough";
        } else if (entry.orphan) {
            line += Format(" [base]/alt/a%06u", static_cast<unsigned>(entry.index));
        } else if (entry.duplicate) {
            line += Format(" [base]/doppelt/d%u", static_cast<unsigned>(entry.index));
        } else {
            const Area& area = layout.areas[entry.index];
            line +=
                Format(" [base]/%s/%s_%0*u", UnixFolder(kFamilies[area.family].directory).c_str(),
                       LowerAscii(kTopics[area.topic].tag).c_str(), layout.numberWidth,
                       static_cast<unsigned>(entry.index));
        }
        if (!entry.passthru && !entry.squish) line += " -b msg";
        if (entry.address >= 0) line += " -a " + FidoAddress(entry);
        if (entry.orphan) {
            // Never in the area list, so in no group: left out.
            line += " -d \"Altlast von 2:240/0\"";
        } else {
            line += Format(" -g %c", layout.areas[entry.index].group);
            const std::string& description = descriptions[entry.index];
            if (!description.empty()) line += " -d \"" + description + "\"";
        }
        if (rng.Percent(10)) line += Format(" -p %u", static_cast<unsigned>(14 + rng.Below(90)));
        if (rng.Percent(5)) line += " -lr 5";
        for (const char* link : entry.links) {
            line += ' ';
            line += link;
        }
        add(files.areas[i < half ? 0 : 1], line);
    }
    return files;
}

// Maximus NG's system files for the same system, LF line ends as NG writes them.
struct NgFiles {
    std::string system;
    std::string matrix;
    std::string access;
    std::string areas;  // the sysop's own areas, which a run keeps
};

NgFiles GenerateNgFiles(std::uint32_t handKept) {
    NgFiles files;
    files.system =
        "config_version = 2\nsystem_name = \"Tarnvex Mailbox Hamburg\"\n"
        "sys_path = \"/var/max\"\nconfig_path = \"config\"\n";
    for (const char* address : kAddresses) {
        unsigned zone = 0, net = 0, node = 0, point = 0;
        std::sscanf(address, "%u:%u/%u.%u", &zone, &net, &node, &point);
        files.matrix += Format("[[address]]\nzone = %u\nnet = %u\nnode = %u\npoint = %u\n\n", zone,
                               net, node, point);
    }
    const char* const levels[][2] = {
        {"Transient", "Twit"}, {"Demoted", "Disgrace"}, {"Limited", ""}, {"Normal", ""},
        {"Worthy", ""},        {"Privil", ""},          {"Favored", ""}, {"Extra", ""},
        {"Clerk", ""},         {"AsstSysop", ""},       {"Sysop", ""},   {"Hidden", ""}};
    std::int32_t level = 0;
    for (const auto& named : levels) {
        files.access += Format("[[access_level]]\nname = \"%s\"\nalias = \"%s\"\nlevel = %d\n\n",
                               named[0], named[1], level);
        level += 10;
    }
    files.areas =
        "# Message areas of the Tarnvex Mailbox\n\n[[division]]\nname = \"Haus\"\n"
        "key = \"haus\"\ndescription = \"Eigene Bereiche \x84\x94\x81\"\nacs = \"Normal\"\n"
        "display_file = \"\"\nlevel = 0\n\n";
    for (std::uint32_t i = 0; i < handKept; ++i) {
        if (i % 100 == 0) files.areas += Format("# Block %u\n", i / 100);
        files.areas += Format(
            "[[area]]\nname = \"H%u\"\ndescription = \"Hausbereich %u f\x81r G\xe1ste\"\n"
            "acs = \"Normal\"\nmenu = \"\"\ndivision = \"haus\"\ntag = \"HAUS.%05u\"\n"
            "path = \"data/msgbase/haus%u\"\nowner = \"\"\norigin = \"\"\nattach_path = \"\"\n"
            "barricade = \"\"\nstyle = [\"Squish\", \"Local\", \"Pub\"]\nrenum_max = 100\n"
            "renum_days = 0\n\n",
            i, i, i, i);
    }
    return files;
}

bool WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "tarnvex-gen-bench: %s: %s\n", path.string().c_str(),
                     std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "tarnvex-gen-bench: %s: write failed\n", path.string().c_str());
        return false;
    }
    return true;
}

bool ParseCount(const char* text, std::uint32_t& value) {
    if (text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || parsed > 100000000ull) return false;
    value = static_cast<std::uint32_t>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t count = 0;
    std::uint32_t overrides = 50;
    bool fidoconfig = false;
    bool squishIncludes = false;
    bool maxng = false;
    std::vector<const char*> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fidoconfig") == 0) {
            fidoconfig = true;
        } else if (std::strcmp(argv[i], "--squish-includes") == 0) {
            squishIncludes = true;
        } else if (std::strcmp(argv[i], "--maxng") == 0) {
            maxng = true;
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.size() < 2 || positional.size() > 3 || !ParseCount(positional[0], count) ||
        (positional.size() == 3 && !ParseCount(positional[2], overrides))) {
        std::fprintf(stderr,
                     "usage: tarnvex-gen-bench N DIR [OVERRIDES] [--fidoconfig]"
                     " [--squish-includes] [--maxng]\n"
                     "  writes TARNVEX.CFG, MAX.CTL, ZEBVERW.CFG and SQUISH.CFG for N areas\n"
                     "  and OVERRIDES override rules (default 50) into DIR; --fidoconfig also\n"
                     "  the tosser's areas as fido/config with two includes, and FIDO.CFG,\n"
                     "  which reads them as tosser configuration and area list;\n"
                     "  --squish-includes spreads SQUISH.CFG's areas over it, squish.d/1.cfg\n"
                     "  to 3.cfg and AREAS.BBS; --maxng also Maximus NG's files below ng/ with\n"
                     "  N/10 hand-kept areas, and NG.CFG and MAX3.CFG, which write them as\n"
                     "  format maxng and max3\n");
        return 2;
    }
    const std::filesystem::path directory = positional[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error && fidoconfig) std::filesystem::create_directories(directory / "fido", error);
    if (!error && squishIncludes) {
        std::filesystem::create_directories(directory / "squish.d", error);
    }
    if (error) {
        std::fprintf(stderr, "tarnvex-gen-bench: %s: %s\n", positional[1], error.message().c_str());
        return 1;
    }

    const Layout layout = MakeLayout(count);
    std::vector<std::string> descriptions;
    std::vector<TosserEntry> entries;
    const std::string config = GenerateConfig(layout, overrides);
    bool ok = WriteFile(directory / "TARNVEX.CFG", config) &&
              WriteFile(directory / "MAX.CTL", GenerateSystemControl()) &&
              WriteFile(directory / "ZEBVERW.CFG", GenerateAreaList(layout, descriptions));
    if (ok) {
        const TosserConfig tosser = GenerateTosserConfig(layout, entries);
        if (squishIncludes) {
            const SplitTosserConfig files = SplitTosser(tosser, entries);
            ok = WriteFile(directory / "SQUISH.CFG", files.main) &&
                 WriteFile(directory / "AREAS.BBS", files.areasBbs);
            for (int i = 0; ok && i < 3; ++i) {
                ok = WriteFile(directory / "squish.d" / Format("%d.cfg", i + 1), files.includes[i]);
            }
        } else {
            ok = WriteFile(directory / "SQUISH.CFG", PlainTosserConfig(tosser));
        }
    }
    if (ok && fidoconfig) {
        const Fidoconfig files = GenerateFidoconfig(layout, entries, descriptions);
        ok = WriteFile(directory / "FIDO.CFG",
                       config + "fidoconfig fido/config\r\narealist fidoconfig\r\n") &&
             WriteFile(directory / "fido" / "config", files.main) &&
             WriteFile(directory / "fido" / "areas.1", files.areas[0]) &&
             WriteFile(directory / "fido" / "areas.2", files.areas[1]);
    }
    if (ok && maxng) {
        const NgFiles files = GenerateNgFiles(count / 10);
        const std::filesystem::path ng = directory / "ng" / "config";
        std::filesystem::create_directories(ng / "security", error);
        std::filesystem::create_directories(ng / "areas" / "msg", error);
        ok = !error &&
             WriteFile(directory / "NG.CFG", config +
                                                 "format maxng\r\nmaximusng ng\r\n"
                                                 "echoctl ng/config/areas/msg/areas.toml\r\n") &&
             WriteFile(directory / "MAX3.CFG", config + "format max3\r\n") &&
             WriteFile(ng / "maximus.toml", files.system) &&
             WriteFile(ng / "matrix.toml", files.matrix) &&
             WriteFile(ng / "security" / "access_levels.toml", files.access) &&
             WriteFile(ng / "areas" / "msg" / "areas.toml", files.areas);
    }
    return ok ? 0 : 1;
}
