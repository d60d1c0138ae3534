/*
 * Builds the Setup that the area loop works from and settles the format and the log before it
 * starts. ReadConfiguration creates the Setup, ReadSystemControlFile adds the addresses, the
 * system name and the default origin text, and ConvertOriginTexts then recodes the texts, so these
 * three depend on that order. ChooseLogLevels, ChooseLogPath and CheckPathForms put their warnings
 * in a caller's vector, while the steps that take a Reporter tell theirs at once to console and
 * log. Errors after the configuration is read go through Fail, which logs before it throws;
 * ReadConfiguration throws directly, as it has no report to tell.
 */
#include "run/setup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/codepage.h"
#include "common/text.h"
#include "run/inputs.h"
#include "run/ng_system_files.h"

namespace tarnvex {
namespace {

// The warning as the console shows it: with file and line first where it names its place.
std::string ConsoleLine(const Warning& warning, Language language) {
    if (!warning.showPlace) return WarningText(warning, language);
    std::string line;
    AppendDecimal(line, warning.line);
    return Say(language, Message::WarningAtLine,
               {warning.file, line, WarningText(warning, language)});
}

// An origin option's address number that the addresses' file has no address for: Maximus 2
// writes the number as it stands, Maximus 3 the main address. Said once per rule line, in file
// order.
std::vector<Warning> RulesWithUnlistedAddresses(const Configuration& configuration,
                                                const AddressList& addresses,
                                                std::string_view addressFile) {
    // The line comes first in the pair because the sort below compares it first.
    std::vector<std::pair<std::int64_t, std::int32_t>> unlisted;  // line, number
    const auto check = [&](std::int64_t line, std::int32_t number) {
        // A rule that holds kNoAddressIndex names no address, so it is passed over before the
        // range test.
        if (number == kNoAddressIndex) return;
        // Numbers count from 0: with three addresses 0, 1 and 2 pass, while 3 or a negative number
        // is noted for a warning.
        if (number >= 0 && static_cast<std::size_t>(number) < addresses.size()) return;
        unlisted.emplace_back(line, number);
    };
    for (const GroupRule& rule : configuration.groupRules)
        check(rule.line, rule.addressIndex);
    for (const OverrideRule& rule : configuration.overrideRules)
        check(rule.line, rule.addressIndex);
    std::sort(unlisted.begin(), unlisted.end());
    std::vector<Warning> warnings;
    for (const auto& [line, number] : unlisted) {
        std::string numberText;
        AppendDecimal(numberText, number);
        std::string listed;
        AppendDecimal(listed, static_cast<std::int64_t>(addresses.size()));
        std::string text = Say(configuration.settings.language,
                               addresses.size() == 1 ? Message::AddressNumberMissingOfOne
                                                     : Message::AddressNumberMissing,
                               {numberText, addressFile, listed});
        Warning& warning = warnings.emplace_back(
            Warning::AtLine(WarningKind::AddressNotListed, std::move(text), {}, line));
        // The text names the addresses' file, but the place is that of the rule, which stands in
        // the configuration file.
        warning.file = configuration.settings.configPath;
    }
    return warnings;
}

}  // namespace

// ReadInputFile looks for a failed read in the result's own `status`, so the status ReadBack keeps
// inside its value is copied out to there.
ReadResult<ReadBackFile> ReadWhole(std::istream& stream) {
    ReadResult<ReadBackFile> result;
    result.value = ReadBack(stream);
    result.status = result.value.readStatus;
    return result;
}

void Reporter::ShowOnConsole(const Warning& warning) {
    // The finished line is what gets compared, so the same words at another line number count as a
    // new warning.
    const std::string line = ConsoleLine(warning, console.Speaks());
    // The insert comes before the test of `again`: the first attempt shows everything, repeats
    // included, but has to fill the set for a later attempt to know what was said.
    const bool first = shown.insert(std::hash<std::string>{}(line)).second;
    if (again && !first) return;
    // Counts lines really shown; a warning held back in a repeated attempt does not raise the
    // number.
    ++warnings;
    console.Warn(line);
}

[[noreturn]] void Fail(RunReport& report, FatalError error) {
    // The log is told first, while `error` is still whole: the throw below moves its cause away.
    report.Error(static_cast<int>(error.code), Pattern(report.Speaks(), FatalErrorMessage(error)),
                 error.cause.ToString());
    throw std::move(error);
}

[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause) {
    Fail(report, FatalError{code, std::move(cause)});
}

void ShowWarning(Console& console, const Warning& warning) {
    console.Warn(ConsoleLine(warning, console.Speaks()));
}

Setup ReadConfiguration(const std::string& configPath, Console& console,
                        std::vector<Warning>& notes, bool banner) {
    std::string path = configPath;
    // From here on `path` is used and not `configPath`, as the search may have put the name it
    // found there.
    FindInAnotherCase(path, notes);
    Status status;
    // Two failures are told apart below: `read` is empty when the file could not be opened, and
    // holds what came before the break when a read failed midway.
    std::optional<ReadResult<Configuration>> read = ReadInputFile(path, ReadSettings, status);
    // Has to come before the banner and the warnings, which both ask the console for its language.
    // Without a result the console keeps the language it had.
    if (read) console.Speak(read->value.settings.language);
    if (banner) {
        std::string title = "\n";
        AppendProgramTitle(title, console.Speaks());
        title += "\n\n";
        console.Stream() << title;
        console.Stream().flush();
    }
    // Notes and warnings are shown here just for a failed run. After a good read the notes stay in
    // the caller's vector and the warnings travel on inside the configuration.
    if (!status) {
        for (const Warning& note : notes)
            ShowWarning(console, note);
        if (read) {
            for (Warning& warning : read->value.warnings) {
                // The reader gets a stream and no name, so the file is filled in here.
                warning.file = path;
                ShowWarning(console, warning);
            }
        }
        // What was read of it may have chosen the language already.
        throw FatalError{ErrorCode::ConfigNotFound,
                         std::move(status),
                         {},
                         {},
                         read ? read->value.settings.language : Language::Deutsch};
    }
    // A good status comes from the result itself, so `read` is sure to hold a value past the test
    // above.
    Configuration& configuration = read->value;
    // Later warnings about the configuration take their file name from here, so they name the file
    // as it was found.
    configuration.settings.configPath = std::move(path);
    return Setup{std::move(configuration), {}, {}};
}

namespace {

// MAX.CTL's addresses and system name, its misreadings warned of; error 5 where it cannot be
// read, 6 without an address.
void ReadMaxCtl(Setup& setup, Reporter& reporter) {
    RunReport& report = reporter.report;
    Settings& settings = setup.configuration.settings;
    Status status;
    std::optional<ReadResult<SystemControl>> read =
        ReadInputFile(settings.systemControlPath, ReadSystemControl, status);
    // Nothing was opened, so there are no warnings to tell first. A read that broke off midway
    // passes this test and fails below, after its warnings.
    if (!read) Fail(report, ErrorCode::SystemControlNotFound, std::move(status));
    SystemControl& systemControl = read->value;
    // Before any error: a line misread may be why there is none.
    for (Warning& warning : systemControl.warnings) {
        warning.file = settings.systemControlPath;
        reporter.Warn(warning);
    }
    if (!status) Fail(report, ErrorCode::SystemControlNotFound, std::move(status));
    // The file was read to its end but gave no address: error 6 instead of 5, with a cause that
    // names the file.
    if (systemControl.addresses.empty()) {
        Fail(report, ErrorCode::NoAddresses,
             Status::Failure(settings.systemControlPath, {}, "no address line"));
    }
    setup.addresses = std::move(systemControl.addresses);
    // A file without a system name leaves the one already in the settings.
    if (systemControl.systemName) settings.systemName = std::move(*systemControl.systemName);
}

}  // namespace

void ReadSystemControlFile(Setup& setup, const AreaFormat& format, Reporter& reporter) {
    Settings& settings = setup.configuration.settings;
    if (settings.maximusNgPath.empty()) {
        ReadMaxCtl(setup, reporter);
    } else {
        ReadNgSystemFiles(setup, format, reporter);
    }
    // Rules can be checked no earlier than this, since both branches above fill the address list
    // the numbers are compared with.
    for (const Warning& warning :
         RulesWithUnlistedAddresses(setup.configuration, setup.addresses, setup.addressOrigin.file))
        reporter.Warn(warning);
    // Waits for the system name, which the files read above may have set. An origin text from the
    // configuration is left as it is.
    if (settings.originText.empty()) {
        settings.originText = Say(settings.language, Message::DefaultOrigin, {settings.systemName});
    }
}

namespace {

// The `echodivision` and every `division` line.
std::vector<DivisionRule*> DivisionsOf(Configuration& configuration) {
    // The pointers lead into `configuration`, so changes reach the real rules; they hold as long
    // as `divisions` there neither grows nor shrinks.
    std::vector<DivisionRule*> divisions = {&configuration.settings.echoDivision};
    for (DivisionRule& division : configuration.divisions)
        divisions.push_back(&division);
    return divisions;
}

}  // namespace

void ConvertOriginTexts(Setup& setup, const AreaFormat& format, Reporter& reporter) {
    Configuration& configuration = setup.configuration;
    const Settings& settings = configuration.settings;
    std::vector<Warning> warnings;
    std::string converted;
    const bool nameFromNg = !settings.maximusNgPath.empty();
    const auto convert = [&](std::string& originText, std::int64_t line,
                             std::string_view key = "origin") {
        std::size_t missing = 0;
        // False means there is nothing to replace: the text stays as it stands and no warning
        // arises.
        if (!ToCodePage(originText, settings.codePage, converted, missing)) return;
        // Must run before the swap at the end, so that the warning shows the text as it was
        // written and not its converted form.
        if (missing > 0) {
            std::string shown;
            AppendShowingTabs(shown, originText);
            std::string count;
            AppendDecimal(count, static_cast<std::int64_t>(missing));
            Message message =
                missing == 1 ? Message::TextNotInCodePageOne : Message::TextNotInCodePage;
            if (line == 0) {
                key = nameFromNg ? kNgSystemFile : "MAX.CTL";
                message = missing == 1 ? Message::NameOriginNotInCodePageOne
                                       : Message::NameOriginNotInCodePage;
            }
            std::string text = Say(settings.language, message,
                                   {key, shown, count, CodePageName(settings.codePage)});
            Warning& warning = warnings.emplace_back(
                Warning::AtLine(WarningKind::NotInCodePage, std::move(text), originText, line));
            warning.file = settings.configPath;
            if (line == 0) {
                warning.file = nameFromNg ? settings.ngSystemPath : settings.systemControlPath;
                warning.showPlace = false;
            }
        }
        // The swap stores the converted text and leaves the old one in `converted`, a buffer the
        // next call uses again.
        originText.swap(converted);
    };
    convert(configuration.settings.originText, settings.originLine);
    for (GroupRule& rule : configuration.groupRules)
        convert(rule.originText, rule.line);
    for (OverrideRule& rule : configuration.overrideRules)
        convert(rule.originText, rule.line);
    // A format without this function has its division keys and names left unconverted.
    if (format.fixDivisionKey != nullptr) {
        // The default division's words are ASCII and have no line.
        for (DivisionRule* division : DivisionsOf(configuration)) {
            convert(division->key, division->line, "division");
            convert(division->name, division->line, "division");
            // Runs on the key already in the code page and may change it in place. The warning it
            // returns gets its file and line here.
            if (std::optional<Warning> dotted = format.fixDivisionKey(division->key)) {
                Warning& warning = warnings.emplace_back(std::move(*dotted));
                warning.file = settings.configPath;
                warning.line = division->line;
                warning.showPlace = true;
            }
        }
    }
    // Group, override and division lines interleave in the file.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
    for (const Warning& warning : warnings)
        reporter.Warn(warning);
}

const AreaFormat* ChooseFormat(const Configuration& configuration, Status& unknown) {
    // A guess would write a file of the wrong kind over the BBS's.
    for (const std::string& value : configuration.formats) {
        // Goes through all the values given, not just the one in `settings.format`: an unknown
        // value stops the run even where another one is valid.
        if (FindAreaFormat(value) != nullptr) continue;
        unknown =
            Status::Failure(configuration.settings.configPath, {},
                            "format " + value + " names no format (" + AreaFormatNames() + ")");
        return nullptr;
    }
    const AreaFormat* format = FindAreaFormat(configuration.settings.format);
    // Reached when no value was unknown; a setting that finds no format here, as when none was
    // given, means the default.
    return format != nullptr ? format : &DefaultAreaFormat();
}

LogLevels ChooseLogLevels(const Settings& settings, std::vector<Warning>& warnings) {
    std::string unknown;
    LogLevels levels = LogLevels::FromSetting(settings.logLevels, unknown);
    // `unknown` collects the characters that name no level; when it is empty the setting was
    // understood in full.
    if (unknown.empty()) return levels;
    std::string given;
    AppendShowingTabs(given, settings.logLevels);
    std::string unknownShown;
    AppendShowingTabs(unknownShown, unknown);
    // Equal lengths mean that no character was understood. Three unknown out of three give
    // UnknownLogLevels, one out of three gives SomeLogLevelsUnknown.
    std::string text =
        Say(settings.language,
            unknown.size() == settings.logLevels.size() ? Message::UnknownLogLevels
                                                        : Message::SomeLogLevelsUnknown,
            {given, unknownShown, kDefaultLogLevels});
    Warning& warning = warnings.emplace_back(Warning::AtLine(
        WarningKind::UnknownLogLevel, std::move(text), settings.logLevels, settings.logLevelsLine));
    warning.file = settings.configPath;
    return levels;
}

std::string ChooseLogPath(const Settings& settings, const std::vector<std::string>& fidoconfigFiles,
                          const std::vector<std::string>& squishFiles,
                          std::vector<Warning>& warnings) {
    // No log was asked for, so an empty path comes back without a warning.
    if (settings.logPath.empty()) return {};
    // The list pairs each file with the key it came from, so that the warning can say which
    // setting the log's path collides with.
    std::vector<NamedInput> files = Inputs(settings, fidoconfigFiles);
    for (const std::string& file : squishFiles)
        files.push_back({kTosserIncludeKey, file});
    files.push_back({kAreaControlKey, settings.areaControlPath});
    const NamedInput* file = InputAt(files, settings.logPath);
    if (file == nullptr) return settings.logPath;
    std::string text =
        Say(settings.language, Message::LogIsAnotherFile, {settings.logPath, file->key});
    Warning& warning =
        warnings.emplace_back(WarningKind::LogIsAnotherFile, std::move(text), settings.logPath);
    warning.file = settings.configPath;
    // A collision costs the run its log but does not stop it: the caller gets the same empty path
    // as for no log at all.
    return {};
}

void CheckPathForms(const Configuration& configuration, char separator,
                    std::vector<Warning>& warnings) {
    if (separator != '/') return;
    for (const PathValue& path : configuration.paths) {
        // "C:\MAX" and "c:max" are caught here by letter and colon, and "msg\net" by its backslash
        // below. "1:2" passes, as a digit is no drive letter. The length is tested first, so an
        // empty or one-character path is never indexed past its end.
        const bool driveLetter = path.path.size() >= 2 && path.path[1] == ':' &&
                                 ((path.path[0] >= 'A' && path.path[0] <= 'Z') ||
                                  (path.path[0] >= 'a' && path.path[0] <= 'z'));
        if (!driveLetter && path.path.find('\\') == std::string::npos) continue;
        std::string shown;
        AppendShowingTabs(shown, path.path);
        std::string text =
            Say(configuration.settings.language, Message::PathInDosForm, {path.key, shown});
        Warning& warning = warnings.emplace_back(
            Warning::AtLine(WarningKind::PathInDosForm, std::move(text), path.path, path.line));
        warning.file = configuration.settings.configPath;
    }
}

}  // namespace tarnvex
