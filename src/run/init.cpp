/*
 * Looks through a folder for the files of a BBS and writes a first TARNVEX.CFG from what it finds.
 * RunInit settles whether that name is taken, has SurveyFolder fill one InitSurvey, and passes it
 * to the functions that build the configuration and the console text. The survey steps share that
 * structure and run in a fixed order, as the echolists are sought beside the tosser file found
 * before them. Names found in the folder are kept relative to it, and InFolder turns them into
 * paths for opening. A file the survey cannot read does not end it; the errors thrown here come
 * from RunInit.
 */
#include "run/init.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "areas/area_list.h"
#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/ng_system.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/ftn_address.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "common/version.h"
#include "formats/area_format.h"
#include "platform/files.h"
#include "platform/native.h"
#include "platform/output_file.h"
#include "run/fatal_error.h"
#include "run/inputs.h"
#include "run/tosser_files.h"

namespace tarnvex {
namespace {

constexpr std::string_view kConfigName = "TARNVEX.CFG";

// Two parts of a relative path, joined as the system joins them.
std::string Joined(std::string_view first, std::string_view second) {
    // An empty folder and "." add nothing, so the name stays as short as the sysop would write it.
    // Otherwise one separator is added unless the first part already ends in one: "config" and
    // "squish.cfg" give "config/squish.cfg" on Unix.
    if (first.empty() || first == ".") return std::string(second);
    std::string path(first);
    if (path.back() != '/' && path.back() != PathSeparator()) path += PathSeparator();
    path += second;
    return path;
}

// Where the file system finds `name` of the folder: the run starts in the folder, so that
// every name the written file holds is relative to it.
std::string InFolder(const std::string& folder, const std::string& name) {
    if (IsAbsolutePath(name)) return name;
    return Joined(folder, name);
}

// False for a missing name as well as for a folder or a device.
bool IsFile(const std::string& path) {
    const std::optional<FileId> id = IdentifyFile(path);
    return id && id->regular;
}

std::string_view LastPart(std::string_view path) {
    // Both separators count on every platform, since the control files may hold names written the
    // DOS way.
    const std::size_t end = path.find_last_of("/\\");
    return end == std::string_view::npos ? path : path.substr(end + 1);
}

std::string_view FolderPart(std::string_view path) {
    const std::size_t end = path.find_last_of("/\\");
    // A name without a separator has an empty folder part, which Joined then leaves out again.
    return end == std::string_view::npos ? std::string_view() : path.substr(0, end);
}

// `name` as it stands in `folder`: as written, or its one spelling in another case; empty for
// none, as the run would find it.
std::string FindName(const std::string& folder, const std::string& name) {
    const std::string path = InFolder(folder, name);
    if (IsFile(path)) return name;
    const std::vector<std::string> others = FilesInAnotherCase(path);
    // Two or more other spellings are as good as none, because nothing tells which one is meant.
    if (others.size() != 1) return {};
    // The folder part stays as it was asked for and only the last part takes the spelling found:
    // "config/squish.cfg" may come back as "config/Squish.Cfg".
    return Joined(FolderPart(name), LastPart(others.front()));
}

// The whole of a file; the reason where it cannot be read.
bool ReadText(const std::string& path, std::string& text, std::string& problem) {
    // `text` keeps its old content when the open fails and may hold a part of the file when the
    // read fails, so callers use it only after true.
    InputFile file;
    const Status opened = OpenInputFile(path, file);
    if (!opened) {
        problem = opened.Reason();
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The iterators stop at a read error just as at the end of the file; only the status tells the
    // two apart.
    if (!file.ReadStatus()) {
        problem = file.ReadStatus().Reason();
        return false;
    }
    return true;
}

// Opens what a tosser's file names, relative to the folder, and keeps each name as written
// (after the search for '/' for '\\').
FileOpener FolderOpener(const std::string& folder, std::vector<std::string>& opened,
                        std::vector<Warning>& notes) {
    // The opener holds references to the folder and to both lists, so all three must outlive it.
    // The callers below use it only within the read they pass it to.
    return [&folder, &opened, &notes](const std::string& written) {
        std::string path = InFolder(folder, written);
        FindWithSlashes(path, notes);
        // Joining an empty name gives the folder with its separator, the part to cut off again.
        // For the folder "bbs", the name "AREAS.BBS" is opened as "bbs/AREAS.BBS" and recorded as
        // "AREAS.BBS". For "." the prefix is empty and nothing is cut. The name is recorded before
        // the open, so a file that cannot be opened is listed too.
        const std::string prefix = InFolder(folder, {});
        opened.push_back(!IsAbsolutePath(written) && path.compare(0, prefix.size(), prefix) == 0
                             ? path.substr(prefix.size())
                             : path);
        auto stream = std::make_unique<InputFile>();
        const Status status = OpenInputFile(path, *stream);
        if (!status) return OpenedFile{nullptr, status};
        return OpenedFile{std::move(stream), {}};
    };
}

// Whether a line of `text` opens a block with `keyword`, as Maximus reads one: in any case,
// behind blanks and tabs, a blank, a tab or the line end behind it.
bool HoldsBlocksOf(std::string_view text, std::string_view keyword) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line end; `start` then moves past the end of the text and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!StartsWithNoCase(line, keyword)) continue;
        // Tested before the character behind the keyword is read, which a line of just the keyword
        // does not have. With the keyword "Area", the line "  AREA FIDO" counts and "Areas FIDO"
        // does not.
        if (line.size() == keyword.size()) return true;
        const char after = line[keyword.size()];
        if (after == ' ' || after == '\t' || after == '\r') return true;
    }
    return false;
}

// Trailing blanks are cut because HoldsBlocksOf checks the character behind the keyword itself and
// takes a tab or a line end as well as a blank. The result is a view into the format's own text.
std::string_view Keyword(const AreaFormat& format) {
    std::string_view keyword = format.blockKeyword;
    while (!keyword.empty() && keyword.back() == ' ')
        keyword.remove_suffix(1);
    return keyword;
}

std::uint32_t ZoneOf(std::string_view address) {
    const std::optional<FtnAddress> parsed = ParseFtnAddress(address);
    // 0 stands for a zone that is not known, as after an address that does not parse.
    return parsed ? parsed->zone : 0;
}

// The zone of an area's line: of its first link, else of its `-p` mark.
std::uint32_t LineZone(std::string_view text, std::string_view tag) {
    // Words up to and including the tag are skipped, so a keyword in front of it cannot be taken
    // for a link. The first link with a zone ends the search at once, while a `-p` mark is only
    // remembered: after the tag, "-p2:240/1 21:1/100" gives 21, and "-p2:240/1" alone gives 2.
    WordCursor cursor{text};
    std::string_view word;
    bool pastTag = false;
    std::uint32_t own = 0;
    while (TakeToken(cursor, word)) {
        if (!pastTag) {
            pastTag = word == tag;
            continue;
        }
        if (word.size() > 2 && word[0] == '-' && (word[1] == 'p' || word[1] == 'P')) {
            if (own == 0) own = ZoneOf(word.substr(2));
        } else if (word[0] != '-' && word.find(':') != std::string_view::npos) {
            // A word with a colon need not be an address; one that yields no zone is passed over
            // and the search goes on.
            if (const std::uint32_t zone = ZoneOf(word); zone != 0) return zone;
        }
    }
    return own;
}

// Maximus NG is looked for first and wins: where its system file is found, MAX.CTL is not looked
// at. Where neither is found, the system fields of the survey stay at their defaults.
void SurveySystem(const std::string& folder, InitSurvey& survey) {
    const std::string ngSystem = FindName(folder, Joined("config", "maximus.toml"));
    std::string text;
    std::string problem;
    if (!ngSystem.empty()) {
        survey.system = InitSystem::Ng;
        survey.systemFile = ngSystem;
        survey.ngFolder = ".";
        if (ReadText(InFolder(folder, ngSystem), text, problem)) {
            survey.systemName = ReadNgSystem(text).systemName.value_or(std::string());
        }
        const std::string matrix = FindName(folder, Joined("config", "matrix.toml"));
        // The usual name is kept even where the file is missing, so that the survey still names a
        // place for the addresses.
        survey.addressFile = matrix.empty() ? Joined("config", "matrix.toml") : matrix;
        if (!matrix.empty() && ReadText(InFolder(folder, matrix), text, problem)) {
            survey.addresses = ReadNgMatrix(text).addresses.size();
        }
        for (const AreaFormat* format : AreaFormats())
            if (!format->ngAreaFile.empty()) survey.formatName = std::string(format->name);
        return;
    }
    const std::string maxCtl = FindName(folder, "MAX.CTL");
    if (maxCtl.empty()) return;
    survey.system = InitSystem::MaxCtl;
    survey.systemFile = maxCtl;
    survey.addressFile = maxCtl;
    InputFile file;
    SystemControl control;
    // If the file cannot be opened, `control` stays empty and the survey shows no addresses, no
    // system name and no includes.
    if (OpenInputFile(InFolder(folder, maxCtl), file)) control = ReadSystemControl(file).value;
    file.Close();
    survey.addresses = control.addresses.size();
    survey.systemName = control.systemName.value_or(std::string());
    const AreaFormat& plain = DefaultAreaFormat();
    survey.formatName = std::string(plain.name);
    // Collects the keywords of the formats that are neither the default nor NG's, joined with '/',
    // for the reason given when no include holds such blocks.
    std::string others;
    std::vector<Warning> notes;
    for (const AreaFormat* format : AreaFormats()) {
        if (format == &plain || !format->ngAreaFile.empty()) continue;
        if (!others.empty()) others += '/';
        others += Keyword(*format);
    }
    // Set in advance for the default format; the loop below replaces the name and the reason
    // together once an include shows another format.
    survey.formatReason = Say(survey.language, Message::InitNoIncludeHas, {maxCtl, others});
    bool chosen = false;
    for (const std::string& include : control.includes) {
        // Only noted, and not searched for blocks: the format is judged by the other includes.
        if (EqualsNoCase(LastPart(include), "ECHOS.CTL")) {
            survey.areaFileIncluded = true;
            continue;
        }
        std::string path = InFolder(folder, include);
        FindWithSlashes(path, notes);
        // The first include with blocks of another format decides. The loop still runs on after
        // that, because a later include may be ECHOS.CTL, which has to be noted.
        if (chosen || !ReadText(path, text, problem)) continue;
        for (const AreaFormat* format : AreaFormats()) {
            if (format == &plain || !format->ngAreaFile.empty()) continue;
            if (!HoldsBlocksOf(text, Keyword(*format))) continue;
            survey.formatName = std::string(format->name);
            survey.formatReason =
                Say(survey.language, Message::InitIncludeHas, {maxCtl, include, Keyword(*format)});
            chosen = true;
            survey.formatIncluded = true;
            break;
        }
    }
}

void SurveySquish(const std::string& folder, InitSurvey& survey) {
    InputFile file;
    const Status opened = OpenInputFile(InFolder(folder, survey.tosserFile), file);
    if (!opened) {
        survey.tosserProblem = opened.Reason();
        return;
    }
    std::vector<std::string> included;
    std::vector<Warning> notes;
    ReadResult<TosserIndex> read =
        TosserIndex::Read(file, false, survey.tosserFile, FolderOpener(folder, included, notes));
    const TosserIndex& index = read.value;
    // A problem is recorded without returning: the areas read up to that point are still surveyed
    // below.
    if (!read.status) {
        survey.tosserProblem = read.status.Reason();
    } else if (index.IncludeFailure()) {
        survey.tosserProblem =
            index.IncludeFailure()->file + ": " + index.IncludeFailure()->status.Reason();
    }
    // The names as opened, a DOS include found with '/' for '\\' by that name.
    survey.tosserFiles.push_back(survey.tosserFile);
    survey.tosserFiles.insert(survey.tosserFiles.end(), included.begin(), included.end());
    const AddressTable noAddresses;
    for (std::size_t position = 0; position < index.EntryCount(); ++position) {
        const std::optional<TosserEntry> first = index.FirstOfTag(position);
        // Positions without a value are passed over, so that they add no area to the survey.
        if (!first) continue;
        // The lookup the run makes: path and passthrough as the run sees them.
        const std::optional<TosserEntry> entry = index.Find(first->tag, noAddresses);
        if (!entry) continue;
        // Areas the tosser does not store are only counted; they do not reach the list of areas.
        if (entry->passthrough || entry->path.empty()) {
            ++survey.passthrough;
            continue;
        }
        // The tag is upper-cased for the survey, but LineZone gets it as the entry holds it, since
        // it compares the words of the line exactly.
        survey.areas.push_back(
            {UpperCased(entry->tag), LineZone(index.Line(position).text, entry->tag)});
    }
}

void SurveyFidoconfig(const std::string& folder, InitSurvey& survey) {
    std::vector<Warning> notes;
    // The opener writes straight into `survey.tosserFiles`, so the names opened are there even
    // when the read ends in an error.
    FidoconfigResult result =
        Fidoconfig::Read(survey.tosserFile, FolderOpener(folder, survey.tosserFiles, notes),
                         FidoconfigOptionsHere());
    if (const auto* error = std::get_if<IncludeError>(&result)) {
        survey.tosserProblem = error->file + ": " + error->status.Reason();
        return;
    }
    const Fidoconfig& fidoconfig = std::get<Fidoconfig>(result);
    // The zone of the first address serves the areas that name no address of their own; 0 where
    // the configuration has none.
    const std::uint32_t mainZone =
        fidoconfig.Addresses().empty() ? 0 : ZoneOf(fidoconfig.Addresses().front());
    for (const FidoArea& area : fidoconfig.Areas()) {
        if (area.repeated) continue;
        if (area.passthrough || area.path.empty()) {
            ++survey.passthrough;
            continue;
        }
        const InitArea found{UpperCased(area.tag),
                             area.address.empty() ? mainZone : ZoneOf(area.address)};
        survey.areas.push_back(found);
        // An area without a group is kept in a second list as well, so `ungrouped` is a part of
        // `areas`. Group words are kept once, in their first spelling: "Fido" followed by "FIDO"
        // leaves "Fido".
        if (area.group.empty()) {
            survey.ungrouped.push_back(found);
        } else if (std::none_of(
                       survey.groupWords.begin(), survey.groupWords.end(),
                       [&](const std::string& word) { return EqualsNoCase(word, area.group); })) {
            survey.groupWords.emplace_back(area.group);
        }
    }
}

// The tosser: SQUISH.CFG in the folder or in its `config` folder (Maximus NG's), else the
// Husky fidoconfig where Husky looks for it.
void SurveyTosser(const std::string& folder, InitSurvey& survey) {
    // The first name found settles the tosser, even if the file then proves unreadable: the
    // problem is recorded and no fidoconfig is looked for.
    for (const std::string& name : {std::string("SQUISH.CFG"), Joined("config", "squish.cfg")}) {
        const std::string found = FindName(folder, name);
        if (found.empty()) continue;
        survey.tosser = InitTosser::Squish;
        survey.tosserFile = found;
        survey.tosserReason = Say(survey.language, Message::InitFoundInFolder);
        SurveySquish(folder, survey);
        return;
    }
    const char* variable = std::getenv("FIDOCONFIG");
    // A variable that is set but empty counts as not set. One with a value is taken without a look
    // at the disk, so a wrong name shows up as a tosser problem instead of leading on to the usual
    // places.
    if (variable != nullptr && *variable != '\0') {
        std::string path = variable;
        // The variable names the file from the working directory, the written file from the
        // folder.
        if (!IsAbsolutePath(path) && folder != "." && !folder.empty()) {
            // With the working directory /home/bbs, the folder /srv/bbs and the value
            // "fido/config", this gives /home/bbs/fido/config; left relative, InFolder would look
            // for it below /srv/bbs.
            path = Joined(WorkingDirectory(), path);
        }
        survey.tosser = InitTosser::Fidoconfig;
        survey.tosserFile = path;
        survey.tosserReason = Say(survey.language, Message::InitFidoconfigVariable);
    } else if (SystemName() == "UNIX") {
        for (const char* place : {"/etc/fido/config", "/usr/local/etc/fido/config"}) {
            if (!IsFile(place)) continue;
            survey.tosser = InitTosser::Fidoconfig;
            survey.tosserFile = place;
            survey.tosserReason = Say(survey.language, Message::InitWhereHuskyLooks);
            break;
        }
    }
    if (survey.tosser == InitTosser::Fidoconfig) SurveyFidoconfig(folder, survey);
}

void SurveyAreaList(const std::string& folder, InitSurvey& survey) {
    const std::string found = FindName(folder, "ZEBVERW.CFG");
    if (found.empty()) return;
    // Recorded before the open, so a list that is there but cannot be opened is still named, with
    // no areas counted.
    survey.areaList = found;
    InputFile file;
    if (!OpenInputFile(InFolder(folder, found), file)) return;
    LineReader reader{file, kBbsLineLimit};
    std::string line;
    AreaLine area;
    while (reader.ReadLine(line)) {
        if (!ParseAreaLine(line, false, area).accepted) continue;
        ++survey.areaListAreas;
        char letter = area.groupLetter;
        // Upper-cases ASCII letters only. Each letter is kept once, in the order it first appears:
        // areas of the groups b, A and B give "BA". A letter of 0 means no group and is left out,
        // though the area is still counted.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - ('a' - 'A'));
        if (letter != 0 && survey.areaListLetters.find(letter) == std::string::npos) {
            survey.areaListLetters += letter;
        }
    }
}

// The networks' `.NA` files beside the tosser's configuration.
void SurveyEcholists(const std::string& folder, InitSurvey& survey) {
    // Relies on SurveyTosser having run: without a tosser file there is no folder to look in.
    if (survey.tosser == InitTosser::None) return;
    const std::string_view place = FolderPart(survey.tosserFile);
    for (const std::string& name : FilesInFolder(InFolder(folder, std::string(place)))) {
        // The name must be longer than the ending, so a file called just ".NA" does not count.
        if (name.size() > 3 &&
            EqualsNoCase(std::string_view(name).substr(name.size() - 3), ".NA")) {
            survey.echolists.push_back(Joined(place, name));
        }
    }
}

// Without `.` and `..` parts, which a systemd unit takes for no path: `/srv/a/../bbs` is
// `/srv/bbs`.
std::string Normalized(const std::string& path) {
    const char separator = PathSeparator();
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs up to and including the size, so an empty path still gives one part, and the empty part
    // behind a final separator is seen and dropped.
    while (start <= path.size()) {
        std::size_t end = path.find(separator, start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part == "..") {
            // The first part is never removed, so "/.." stays at the root.
            if (parts.size() > 1) parts.pop_back();
        } else if (part != "." && (!part.empty() || parts.empty())) {
            // An empty part is kept only in first place, where it stands for the root of a Unix
            // path; doubled separators vanish. "/srv/a/../bbs" leaves an empty part, "srv" and
            // "bbs".
            parts.push_back(part);
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    // A lone empty part would join to an empty string, so the root is written out as the
    // separator.
    return parts.size() == 1 && parts.front().empty() ? std::string(1, separator) : joined;
}

std::string AbsoluteFolder(const std::string& folder) {
    if (IsAbsolutePath(folder)) return Normalized(folder);
    std::string working = WorkingDirectory();
    if (folder.empty() || folder == ".") return working;
    return Normalized(Joined(working, folder));
}

}  // namespace

// An empty folder becomes "." before anything is looked up. SurveyEcholists reads the tosser file
// that SurveyTosser sets, so it has to come after it.
InitSurvey SurveyFolder(const std::string& folder, Language language) {
    InitSurvey survey;
    survey.language = language;
    survey.folder = folder.empty() ? std::string(".") : folder;
    survey.absoluteFolder = AbsoluteFolder(survey.folder);
    SurveySystem(survey.folder, survey);
    SurveyTosser(survey.folder, survey);
    SurveyAreaList(survey.folder, survey);
    SurveyEcholists(survey.folder, survey);
    return survey;
}

int RunInit(const std::string& folder, bool force, bool dryRun, std::ostream& out,
            Language language) {
    std::string title = "\n";
    AppendProgramTitle(title, language);
    title += "\n\n";
    out << title;
    // Flushed before the first error can be thrown, so the title comes out ahead of the error
    // line.
    out.flush();
    const std::string place = folder.empty() ? std::string(".") : folder;
    const std::string target = InFolder(place, std::string(kConfigName));
    // Another case is the same file to the run, which reads it then.
    const bool exists = IdentifyFile(target) || !FilesInAnotherCase(target).empty();
    // Comes before the dry run, so -n without --force also ends with status 14 where a
    // configuration exists.
    if (exists && !force) {
        throw FatalError{ErrorCode::ConfigExists,
                         Status::Failure(target, {},
                                         "exists and stays; --init --force writes " +
                                             std::string(kConfigName) + ".new beside it"),
                         {},
                         {},
                         language};
    }
    const InitSurvey survey = SurveyFolder(place, language);
    // An existing file is not overwritten even with --force: the new text goes to a name of its
    // own beside it.
    const std::string written = exists ? target + ".new" : target;
    // A dry run shows the file instead, as every -n writes nothing.
    if (dryRun) {
        out << InitConsoleText(survey, {}) << Say(language, Message::InitDryRun, {written})
            << InitConfigText(survey, "\n");
        out.flush();
        return out.good() ? 0 : kConsoleFailedStatus;
    }
    OutputFile file;
    // Each step runs only if the one before it succeeded, so `status` holds the first failure. The
    // target gets its new content at Commit, after the whole text has been written and prepared.
    Status status = file.Open(written);
    if (status) status = file.Write(InitConfigText(survey, NativeLineEnd()));
    if (status) status = file.Prepare();
    // A file made meanwhile is the sysop's as well; the temporary file goes with `file`.
    if (status && !exists && IdentifyFile(target)) {
        throw FatalError{ErrorCode::ConfigExists,
                         Status::Failure(target, {}, "made meanwhile by another program; stays"),
                         {},
                         {},
                         language};
    }
    if (status) status = file.Commit();
    if (!status) {
        // Borrows status 3 from the area file, so the key and the message are both given here;
        // those of the code would name the wrong file.
        throw FatalError{ErrorCode::AreaControlNotWritable, std::move(status), kConfigFileKey,
                         Message::ErrorConfigNotWritable, language};
    }
    std::string text = InitConsoleText(
        survey, exists ? std::string(kConfigName) + ".new" : std::string(kConfigName));
    const std::string dropIn = InitDropIn(survey, PathSeparator());
    // The drop-in is optional: an empty one adds nothing, not even the blank line in front of it.
    if (!dropIn.empty()) text += '\n' + dropIn;
    out << text;
    out.flush();
    // The configuration is in place by now, so this status tells only that the console text did
    // not get through.
    return out.good() ? 0 : kConsoleFailedStatus;
}

}  // namespace tarnvex
