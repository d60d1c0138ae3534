#include "run/run.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>

#include "areas/area_completion.h"
#include "areas/area_list.h"
#include "areas/convert.h"
#include "bbsfiles/echolist.h"
#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/tosser.h"
#include "common/console.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "common/version.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "platform/area_lock.h"
#include "platform/file_state.h"
#include "platform/files.h"
#include "platform/native.h"
#include "platform/output_file.h"
#include "report/area_changes.h"
#include "report/console_lines.h"
#include "report/run_log.h"
#include "report/run_report.h"
#include "run/area_file.h"
#include "run/fatal_error.h"
#include "run/init.h"
#include "run/inputs.h"
#include "run/ng_system_files.h"
#include "run/setup.h"
#include "run/tosser_files.h"

namespace tarnvex {
namespace {

// The area control file is written in pieces of about this size.
constexpr std::size_t kWriteChunkSize = 1 << 20;

// A tag the area list names twice gets its blocks twice, under other names: said, not changed.
Warning TagListedTwiceWarning(std::string_view tag, std::string_view file, std::int64_t line) {
    Warning warning = Warning::SaidAtLine(WarningKind::TagListedTwice, Message::TagListedTwice,
                                          {std::string(tag)}, tag, line);
    warning.file = file;
    return warning;
}

// From the area list to the committed area control file: the state of one conversion.
class AreaRun {
  public:
    AreaRun(const Setup& setup, FidoconfigRead& fidoconfigRead, SquishRead& squishRead,
            const AreaFormat& format, const OldAreaFile* old, Reporter& reporter, bool force,
            bool dryRun)
        : settings_(setup.configuration.settings),
          reporter_(reporter),
          force_(force),
          dryRun_(dryRun),
          fidoconfigRead_(fidoconfigRead),
          squishRead_(squishRead),
          conversion_(setup.configuration, setup.addresses, format, old, setup.addressOrigin),
          completion_(setup.configuration.areaGroups, settings_.stripColonPrefix),
          defaultDescription_(Pattern(settings_.language, Message::DefaultDescription)) {
        conversion_.writer->WantAreaWarningTexts(reporter.report.WantsWarnings());
        conversion_.writer->WriteHeader(blocks_);
        recordFrom_ = blocks_.size();
    }

    // Converts the areas against the area file `read`; false where someone else changed the
    // file meanwhile, which then stays, with nothing written.
    bool Run(const FileState& read) {
        RunReport& report = reporter_.report;
        const AreaListSource list = settings_.areaList;
        if (list == AreaListSource::Fidoconfig && settings_.fidoconfigPath.empty()) {
            Fail(report, ErrorCode::AreaListNotFound,
                 Status::Failure(settings_.configPath, {},
                                 "arealist fidoconfig, but no fidoconfig key names the file"));
        }
        // With a fidoconfig SQUISH.CFG is not read: which of the two was meant is a guess.
        if (list == AreaListSource::Squish && !settings_.fidoconfigPath.empty()) {
            Fail(report, ErrorCode::AreaListNotFound,
                 Status::Failure(settings_.configPath, {},
                                 "arealist squish, but the fidoconfig key names the tosser's "
                                 "configuration; arealist fidoconfig reads its areas"));
        }
        InputFile areaList;
        if (list == AreaListSource::Zebverw) {
            Status status = OpenInputFile(settings_.areaListPath, areaList);
            if (!status) Fail(report, ErrorCode::AreaListNotFound, std::move(status));
        }
        ReadEcholists();
        // The area control file never takes the place of a file the run reads: a slip of the
        // pen in `echoctl` must not destroy a hand-kept file.
        const std::vector<NamedInput> inputs = Inputs(settings_, fidoconfigRead_.files);
        if (const NamedInput* input = InputAt(inputs, settings_.areaControlPath)) {
            Fail(report, ErrorCode::AreaControlNotWritable,
                 Status::Failure(
                     settings_.areaControlPath, {},
                     "is also " + std::string(input->key) + ", which is never overwritten"));
        }
        // Nor of one that SQUISH.CFG includes, also in a run without areas: the tosser reads it.
        std::vector<NamedInput> included;
        for (const std::string& file : squishRead_.files)
            included.push_back({kTosserIncludeKey, file});
        if (const NamedInput* input = InputAt(included, settings_.areaControlPath)) {
            Fail(report, ErrorCode::AreaControlNotWritable,
                 Status::Failure(settings_.areaControlPath, {},
                                 "is also " + std::string(input->key) + " " + input->path +
                                     ", which is never overwritten"));
        }
        OldAreaControl old = OpenOldAreaControlFile(settings_.areaControlPath, settings_.language);
        if (old.problem.empty()) {
            // Nothing is written before the first area: the buffer holds the header.
            changes_.emplace(std::move(old.stream), conversion_.format, blocks_,
                             conversion_.writer->OwnBlocksOf());
        } else {
            noComparison_ =
                NoComparisonNote(settings_.areaControlPath, old.problem, settings_.language);
            if (old.unreadable) ShowNoComparison(true);
        }
        Status status;
        // A dry run ends with the status the run would, where that shows without writing.
        status = dryRun_ ? OutputFile::Check(settings_.areaControlPath)
                         : areaControl_.Open(settings_.areaControlPath);
        if (!status) Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));
        OpenRecord();

        if (list == AreaListSource::Fidoconfig) {
            ConvertFidoconfigAreas();
        } else if (list == AreaListSource::Squish) {
            ConvertSquishAreas();
        } else {
            ConvertAreaList(areaList);
        }
        conversion_.writer->WriteEnd(blocks_, [this] { Write(); });
        Write();
        for (Warning& warning : conversion_.writer->TakeWarnings()) {
            warning.file = settings_.areaControlPath;
            reporter_.Warn(warning);
        }
        report.Findings(conversion_, tosser_);
        areaList.Close();
        WarnOfWhatWasLeftOut();
        ReportChanges();
        // An emptied area file takes every echo area from the BBS overnight: only on purpose.
        // A merged file keeps the sysop's areas: only this program's count.
        const std::int64_t ownBefore = conversion_.writer->OwnAreasBefore();
        if (reporter_.counts.blocksWritten == 0 && !force_ &&
            (ownBefore >= 0 ? ownBefore > 0 : AreaControlHoldsBlocks(settings_.areaControlPath))) {
            KeepOldAreaControlFile(
                reporter_, settings_,
                Say(settings_.language, Message::KeptWithoutBlock,
                    {LeftOutReasonsLine(reporter_.counts, settings_)}),
                "the new file would hold no block where the old one holds blocks; "
                "-f or --force replaces it");
        }
        KeepOldWhenTooManyGo();
        if (dryRun_) return true;
        // On the disk first, so that what the file is compared with right before the move is
        // the file that is there at the move.
        status = areaControl_.Prepare();
        if (!status) Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));
        if (!AreaFileUnchanged(settings_, read, reporter_)) return false;
        status = areaControl_.Commit();
        if (!status) Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));
        WriteRecord();
        return true;
    }

    // Null where there was no old file to compare with.
    const AreaChanges* Changes() const { return changes_ ? &*changes_ : nullptr; }

  private:
    // The log hears the change report; a dry run shows it on the console.
    void ReportChanges() {
        if (changes_) {
            changes_->Finish();
            if (!changes_->Problem().empty()) {
                noComparison_ =
                    NoComparisonNote(settings_.areaControlPath,
                                     changes_->ProblemText(settings_.language), settings_.language);
                ShowNoComparison(changes_->ReadFailed());
                changes_.reset();
            } else if (changes_->Untagged() > 0) {
                reporter_.Warn(UnreadBlocksWarning(settings_.areaControlPath, changes_->Untagged(),
                                                   changes_->UnreadText(settings_.language),
                                                   settings_.language));
            }
        }
        reporter_.report.Changes(Changes(), noComparison_);
        if (!dryRun_) return;
        std::string text = "\n";
        if (changes_) {
            text += ChangeReportLines(changes_->Changes(), changes_->Counts(), conversion_.format,
                                      settings_);
        } else {
            text += noComparison_;
            text += '\n';
        }
        reporter_.console.Print(text);
    }

    // An old file that is there and cannot be compared leaves maxdrop without a number: the
    // console hears it where a limit is set, and of a failed read always.
    void ShowNoComparison(bool readFailed) {
        const bool limited = settings_.maxDropPercent >= 0;
        if (!readFailed && !limited) return;
        reporter_.ShowOnConsole(
            Warning(WarningKind::OldFileUnread,
                    Say(settings_.language,
                        limited ? Message::NoComparisonNoMaxDrop : Message::NoComparisonSaid,
                        {noComparison_}),
                    {}));
    }

    // A run that would take more than `maxdrop` percent of the old file's blocks (a block is a
    // message area of the BBS) keeps it.
    void KeepOldWhenTooManyGo() {
        if (!changes_ || settings_.maxDropPercent < 0 || force_) return;
        const ChangeCounts& counts = changes_->Counts();
        if (counts.removedBlocks * 100 <=
            std::int64_t{settings_.maxDropPercent} * counts.oldBlocks) {
            return;
        }
        std::string percent;
        AppendDecimal(percent, settings_.maxDropPercent);
        const std::string limit = "maxdrop " + percent + " %";
        std::string reason = "the new file would remove ";
        AppendDecimal(reason, counts.removedBlocks);
        reason += " of ";
        AppendDecimal(reason, counts.oldBlocks);
        reason += " blocks (";
        AppendDecimal(reason, counts.removed);
        reason += " of ";
        AppendDecimal(reason, counts.oldAreas);
        reason += " areas), more than " + limit + "; -f or --force replaces it";
        KeepOldAreaControlFile(reporter_, settings_,
                               Say(settings_.language, Message::KeptOverMaxDrop,
                                   {RemovedReasonsLine(counts, settings_), limit}),
                               std::move(reason), Message::ErrorTooManyRemoved);
    }

    // What the log tells area by area, the console hears once, counted.
    void WarnOfWhatWasLeftOut() {
        const RunCounts& counts = reporter_.counts;
        const std::int64_t withoutGroup =
            counts.areasLeftOut[static_cast<std::size_t>(LeftOut::NoGroupRule)] +
            counts.areasLeftOut[static_cast<std::size_t>(LeftOut::NoGroup)];
        if (withoutGroup > 0) {
            reporter_.ShowOnConsole(
                AreasWithoutGroupWarning(withoutGroup, firstWithoutGroup_, settings_.language));
        }
        if (const std::optional<Warning> warning = MostAreasLeftOutWarning(counts, settings_)) {
            reporter_.ShowOnConsole(*warning);
        }
        for (const Warning& warning : reporter_.counted.Lines(reporter_.console.Speaks()))
            reporter_.ShowOnConsole(warning);
    }

    // The record of the tables written, where the format keeps one, is written beside the
    // file; where it holds the file's bytes after the header, they go into it as they come.
    void OpenRecord() {
        if (dryRun_ || !conversion_.writer->KeepsRecord()) return;
        recordOpen_ = true;
        Status status = record_.Open(conversion_.format.recordPath(settings_.areaControlPath));
        if (!status) Fail(reporter_.report, ErrorCode::AreaControlNotWritable, std::move(status));
        if (conversion_.writer->RecordHoldsOutput()) PutRecord();
    }

    void PutRecord() {
        conversion_.writer->PutRecord([this](std::string_view piece) { record_.Write(piece); });
    }

    // The record goes in place after the file: a run that dies between the two leaves the new
    // file with the old record, and the next night takes each table whose values are tonight's
    // for its own.
    void WriteRecord() {
        if (!recordOpen_) return;
        PutRecord();
        Status status = record_.Commit();
        if (!status) Fail(reporter_.report, ErrorCode::AreaControlNotWritable, std::move(status));
    }

    // A failed write is reported by the commit, once the whole area list has been shown.
    void Write() {
        if (!dryRun_) areaControl_.Write(blocks_);
        if (recordOpen_ && conversion_.writer->RecordHoldsOutput()) {
            record_.Write(std::string_view(blocks_).substr(std::min(recordFrom_, blocks_.size())));
        }
        recordFrom_ = 0;
        blocks_.clear();
    }

    // Before the first area: an echolist that cannot be read must not blank every description
    // it gives.
    void ReadEcholists() {
        for (const std::string& path : settings_.echolistPaths) {
            Status status;
            std::optional<ReadResult<Echolist>> read = ReadInputFile(path, ReadEcholist, status);
            if (read) {
                for (Warning warning : read->value.Warnings()) {
                    warning.file = path;
                    reporter_.Warn(warning);
                }
            }
            if (!status) {
                Fail(reporter_.report, FatalError{ErrorCode::AreaListNotFound, std::move(status),
                                                  kEcholistKey, Message::ErrorEcholistNotFound});
            }
            completion_.AddEcholist(std::move(read->value));
        }
    }

    void ConvertAreaList(InputFile& areaList) {
        LineReader reader{areaList, kBbsLineLimit};
        std::string line;
        AreaLine area;
        while (reader.ReadLine(line)) {
            const std::int64_t lineNumber = reader.LineNumber();
            if (lineNumber == 1 && reader.SkippedByteOrderMark()) {
                Warning warning = ByteOrderMarkWarning();
                warning.file = settings_.areaListPath;
                reporter_.Warn(warning);
            }
            if (reader.CutLength() > 0) {
                Warning warning = LineCutWarning(reader);
                warning.file = settings_.areaListPath;
                reporter_.Warn(warning);
            }
            ParsedAreaLine parsed = ParseAreaLine(line, settings_.stripColonPrefix, area);
            if (parsed.hasTag) reporter_.Progress(area.tag);
            // A line without a description takes an echolist's; its warning only where none
            // has the tag.
            const bool undescribed = parsed.accepted && parsed.warning &&
                                     parsed.warning->what == WarningKind::AreaWithoutDescription;
            if (undescribed) area.description = {};
            if (parsed.accepted) completion_.Complete(area);
            if (undescribed) {
                if (area.description.empty()) {
                    area.description = defaultDescription_;
                } else {
                    parsed.warning.reset();
                }
            }
            if (parsed.warning) {
                parsed.warning->file = settings_.areaListPath;
                parsed.warning->line = lineNumber;
                reporter_.Warn(*parsed.warning);
            }
            if (!parsed.accepted) continue;
            // Read at the first area that needs it: a run without areas does not need it.
            areaStart_ = blocks_.size();
            if (tosser_ == nullptr) ReadTosser();
            ConvertArea(area, *tosser_, conversion_, blocks_, outcome_);
            Finish(area, settings_.areaListPath, lineNumber);
        }
        if (reader.Failed()) {
            Fail(reporter_.report, ErrorCode::AreaListNotFound, reader.ReadStatus());
        }
    }

    // The fidoconfig's areas as the area list: tag, group and description of each.
    void ConvertFidoconfigAreas() {
        ReadTosser();
        AreaLine area;
        for (const FidoArea& fido : fidoconfig_->Areas()) {
            // A tag given twice is the tosser's error, which its reader has warned of.
            if (fido.repeated) continue;
            area.tag = fido.tag;
            UpperCaseAscii(area.tag);
            area.group = fido.group;
            area.groupLetter = fido.group.empty() ? '\0' : fido.group[0];
            area.accessNumber = kNoAccessNumber;
            reporter_.Progress(area.tag);
            const std::string_view file = fidoconfig_->FileName(fido.file);
            area.description = {};
            if (fido.description) {
                area.description = *fido.description;
                if (settings_.stripColonPrefix) RemoveColonPrefix(area.description);
            }
            completion_.Complete(area);
            if (!fido.description && area.description.empty()) {
                Warning warning = MissingDescriptionWarning(area.tag);
                warning.file = file;
                warning.line = fido.line;
                warning.showPlace = true;
                reporter_.Warn(warning);
                area.description = defaultDescription_;
            }
            areaStart_ = blocks_.size();
            ConvertTosserArea(area, fidoconfig_->EntryOf(fido, conversion_.addressTable), *tosser_,
                              conversion_, blocks_, outcome_);
            Finish(area, file, fido.line);
        }
    }

    // SQUISH.CFG's areas as the area list, in the order Squish declares them: an include's at
    // its line, the AREAS.BBS's after all. Squish names neither group nor description.
    void ConvertSquishAreas() {
        ReadTosser();
        AreaLine area;
        for (std::size_t position = 0; position < squish_->EntryCount(); ++position) {
            // A tag given twice is warned of by the reader; one with a tab by MisreadLines.
            const std::optional<TosserEntry> entry = squish_->FirstOfTag(position);
            if (!entry) continue;
            area.tag = entry->tag;
            UpperCaseAscii(area.tag);
            // Squish names neither group nor description.
            area.group = {};
            area.groupLetter = '\0';
            area.accessNumber = kNoAccessNumber;
            area.description = {};
            completion_.Complete(area);
            reporter_.Progress(area.tag);
            const bool withoutDescription = area.description.empty();
            if (withoutDescription) area.description = defaultDescription_;
            areaStart_ = blocks_.size();
            ConvertTosserArea(area, squish_->EntryAt(position, conversion_.addressTable), *tosser_,
                              conversion_, blocks_, outcome_);
            // Worth a word where the BBS shows the placeholder; counted on the console, since
            // it may be said of every area.
            if (withoutDescription && !outcome_.blocks.empty()) {
                Warning& warning =
                    outcome_.warnings.emplace_back(MissingDescriptionWarning(area.tag));
                warning.what = WarningKind::TosserAreaWithoutDescription;
            }
            Finish(area, entry->file, entry->line);
        }
    }

    // The fidoconfig where one is named, else SQUISH.CFG.
    void ReadTosser() {
        if (!settings_.fidoconfigPath.empty()) {
            tosser_ = &fidoconfig_.emplace(TakeFidoconfig(fidoconfigRead_, reporter_));
        } else {
            tosser_ = &ReadTosserIndex();
        }
        const std::vector<MisreadLine> misread = tosser_->MisreadLines(conversion_.addressTable);
        if (!misread.empty()) {
            reporter_.ShowOnConsole(TosserLinesWithTabsWarning(
                misread.front().file, static_cast<std::int64_t>(misread.size()),
                misread.front().line, settings_.language));
        }
    }

    // SQUISH.CFG as read before the log was opened, its warnings told.
    const TosserIndex& ReadTosserIndex() {
        Status& status = squishRead_.status;
        RunReport& report = reporter_.report;
        std::optional<ReadResult<TosserIndex>>& read = squishRead_.read;
        if (!read) Fail(report, ErrorCode::TosserConfigNotFound, std::move(status));
        for (Warning warning : read->value.Warnings()) {
            if (warning.file.empty()) warning.file = settings_.tosserConfigPath;
            reporter_.Warn(warning);
        }
        if (!status) Fail(report, ErrorCode::TosserConfigNotFound, std::move(status));
        if (const std::optional<IncludeError>& error = read->value.IncludeFailure()) {
            Fail(report, ErrorCode::TosserConfigNotFound, error->status);
        }
        return squish_.emplace(std::move(read->value));
    }

    // What every area goes through after its conversion: its warnings, a tag listed twice, the
    // counts and the log.
    void Finish(const AreaLine& area, std::string_view listFile, std::int64_t lineNumber) {
        for (Warning& warning : outcome_.warnings) {
            if (warning.file.empty()) {
                warning.file = listFile;
                warning.line = lineNumber;
            }
            reporter_.Warn(warning);
        }
        if (!outcome_.blocks.empty()) {
            // Whether the tag got blocks before, by its entry in the tosser: a bit per entry,
            // since a tosser holds one per area.
            const std::size_t entry = outcome_.entry->position;
            if (entriesWithBlocks_.size() <= entry)
                entriesWithBlocks_.resize(tosser_->EntryCount());
            if (entriesWithBlocks_[entry]) {
                reporter_.Warn(TagListedTwiceWarning(area.tag, listFile, lineNumber));
            }
            entriesWithBlocks_[entry] = true;
        }
        if ((outcome_.leftOut == LeftOut::NoGroupRule || outcome_.leftOut == LeftOut::NoGroup) &&
            firstWithoutGroup_.tag.empty()) {
            firstWithoutGroup_ = AreaWithoutGroup{
                area.tag,   std::string(area.group), area.groupLetter, outcome_.leftOut, listFile,
                lineNumber, settings_.areaList};
        }
        reporter_.counts.Count(outcome_);
        if (changes_) {
            changes_->Area(area, listFile, lineNumber, outcome_,
                           conversion_.writer->AreaText(blocks_, areaStart_), settings_);
        }
        reporter_.report.Area(area, listFile, lineNumber, outcome_,
                              tosser_ != nullptr ? tosser_->EntryCount() : 0);
        if (blocks_.size() >= kWriteChunkSize) Write();
    }

    const Settings& settings_;
    Reporter& reporter_;
    bool force_;
    bool dryRun_;  // reads everything, writes nothing
    FidoconfigRead& fidoconfigRead_;
    SquishRead& squishRead_;
    Conversion conversion_;
    AreaCompletion completion_;  // what the list's entries lack
    OutputFile areaControl_;
    OutputFile record_;  // of the format's own tables, where it keeps one
    bool recordOpen_ = false;
    std::size_t recordFrom_ = 0;  // in blocks_: the first byte the record holds too
    std::string blocks_;
    std::size_t areaStart_ = 0;  // in blocks_: where the area at hand's text begins
    std::optional<AreaChanges> changes_;
    std::string noComparison_;  // why there is nothing to compare
    AreaOutcome outcome_;
    // The tosser's configuration, read at the first area: one of the two readers.
    std::optional<TosserIndex> squish_;
    std::optional<Fidoconfig> fidoconfig_;
    const TosserSource* tosser_ = nullptr;
    std::vector<bool> entriesWithBlocks_;  // by the tosser entries' positions
    AreaWithoutGroup firstWithoutGroup_;
    std::string_view defaultDescription_;  // of an area without one, in the language chosen
};

// How often a run reads the area file, converts and compares before it gives up on a file that
// someone else keeps saving.
constexpr int kAreaFileAttempts = 3;

// The area file changed between the read and the commit: the next attempt starts afresh, and
// the console hears why.
void ReadAgain(Reporter& reporter, const Settings& settings, int attempt) {
    std::string path;
    AppendShowingTabs(path, settings.areaControlPath);
    std::string number;
    AppendDecimal(number, attempt);
    std::string attempts;
    AppendDecimal(attempts, kAreaFileAttempts);
    const Warning warning(
        WarningKind::AreaFileChanged,
        Say(settings.language, Message::AreaFileReadAgain, {path, number, attempts}), {});
    reporter.ShowOnConsole(warning);
    reporter.report.Warn(warning);
    reporter.again = true;
    reporter.counts = {};
    reporter.counted = {};
}

// "TARNVEX: 1234 Bloecke geschrieben, 12 Bereiche ausgelassen, 3 Warnungen, 3 neu, 1 entfernt,
// 2 geaendert, Log TARNVEX.LOG"; the changes where there was a file to compare with.
std::string SummaryLine(const Reporter& reporter, const RunLog& log, const std::string& logPath,
                        const AreaChanges* changes, bool dryRun) {
    const RunCounts& counts = reporter.counts;
    const Language language = reporter.console.Speaks();
    std::string blocks;
    AppendDecimal(blocks, counts.blocksWritten);
    std::string leftOut;
    AppendDecimal(leftOut,
                  counts.areasRead - counts.areasLeftOut[static_cast<std::size_t>(LeftOut::None)]);
    // The log's own failure is one warning more, which it told the console itself.
    const std::int64_t warnings = reporter.warnings + (log.Failed() ? 1 : 0);
    std::string said;
    if (warnings == 1) {
        said = Pattern(language, Message::OneWarning);
    } else {
        std::string number;
        AppendDecimal(number, warnings);
        said = Say(language, Message::Warnings, {number});
    }
    std::string line = Say(language, dryRun ? Message::SummaryDryRun : Message::Summary,
                           {kProgramName, blocks, leftOut, said});
    if (changes != nullptr) AppendChangeCounts(line, changes->Counts(), language);
    // Only a log that holds this run's lines is worth looking for.
    if (log.Written()) AppendSaid(line, language, Message::SummaryLog, {logPath});
    line += '\n';
    return line;
}

// Writes what the log must hear of a run that ends without a fatal error of its own, such as
// memory running out; writing it must not throw in turn.
void ReportUndefinedError(RunReport& report, const RunCounts& counts) {
    try {
        const ErrorCode code = ErrorCode::Undefined;
        report.Error(static_cast<int>(code), Pattern(report.Speaks(), FatalErrorMessage(code)), {});
        report.End(static_cast<int>(code), counts);
    } catch (...) {  // NOLINT(bugprone-empty-catch): the log is never worth an abort
    }
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    bool configPathGiven = false;
    bool folderGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "/?") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else if (argument == "-q" || argument == "-Q") {
            parsed.quiet = true;
        } else if (argument == "-f" || argument == "--force") {
            parsed.force = true;
        } else if (argument == "-n" || argument == "--dry-run") {
            parsed.dryRun = true;
        } else if (argument == "--init") {
            parsed.init = true;
        } else if (argument.size() >= 2 && argument[0] == '-' &&
                   (argument[1] == 'v' || argument[1] == 'V')) {
            std::string path = argument.substr(2);
            // "-v FILE"; a bare -v before another option names no file, which error 1 says.
            if (path.empty() && i + 1 < arguments.size() && !arguments[i + 1].empty() &&
                arguments[i + 1][0] != '-') {
                path = arguments[++i];
            }
            if (!configPathGiven) parsed.configPath = std::move(path);
            configPathGiven = true;
        } else if (!argument.empty() && argument[0] == '-' && parsed.unknownOption.empty()) {
            parsed.unknownOption = argument;
        } else if (!argument.empty() && argument[0] != '-' && !folderGiven) {
            parsed.initFolder = argument;
            folderGiven = true;
        }
    }
    if (!parsed.init) parsed.initFolder.clear();
    return parsed;
}

Language HelpLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).substr(0, 2) == "en" ? Language::English : Language::Deutsch;
    }
    return Language::Deutsch;
}

namespace {

// The run; `language` what the configuration chose, once it is read.
int RunIn(const std::vector<std::string>& arguments, std::ostream& out, bool interactive,
          std::optional<Language>& language) {
    const Arguments parsed = ParseArguments(arguments);
    // A mistyped option must not run the nightly job with other settings than meant.
    if (!parsed.unknownOption.empty()) {
        throw FatalError{ErrorCode::UnknownOption,
                         Status::Failure({}, {},
                                         "unknown option " + parsed.unknownOption +
                                             " (tarnvex --help lists the options)")};
    }
    // --help, --version and --init read no TARNVEX.CFG: they speak the locale's language.
    const Language locale =
        HelpLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    if (parsed.help || parsed.version) {
        std::string title;
        AppendProgramTitle(title, locale);
        out << title << '\n';
        if (parsed.help) out << Pattern(locale, Message::Usage);
        out.flush();
        return out.good() ? 0 : kConsoleFailedStatus;
    }
    if (parsed.init) return RunInit(parsed.initFolder, parsed.force, parsed.dryRun, out, locale);
    Console console(out, parsed.quiet  ? ProgressLines::None
                         : interactive ? ProgressLines::Paced
                                       : ProgressLines::Every);
    std::vector<Warning> caseNotes;
    // Quiet: cron mails only what there is to read.
    Setup setup = ReadConfiguration(parsed.configPath, console, caseNotes, !parsed.quiet);
    language = setup.configuration.settings.language;
    console.Speak(*language);
    Status unknownFormat;
    const AreaFormat* chosen = ChooseFormat(setup.configuration, unknownFormat);
    if (chosen == nullptr) {
        for (Warning& warning : setup.configuration.warnings) {
            warning.file = setup.configuration.settings.configPath;
            ShowWarning(console, warning);
        }
        throw FatalError{ErrorCode::UnknownFormat, std::move(unknownFormat)};
    }
    const AreaFormat& format = *chosen;
    ChooseNgPaths(setup.configuration, format);
    FindFilesInAnotherCase(setup.configuration.settings, caseNotes);
    const Settings& settings = setup.configuration.settings;
    std::vector<Warning> setupWarnings = std::move(setup.configuration.warnings);
    for (Warning& warning : setupWarnings)
        warning.file = settings.configPath;
    setupWarnings.insert(setupWarnings.begin(), caseNotes.begin(), caseNotes.end());
    LeaveAccessToNg(settings, format, setupWarnings);
    const LogLevels levels = ChooseLogLevels(settings, setupWarnings);
    FidoconfigRead fidoconfig = ReadFidoconfigFile(settings);
    SquishRead squish = ReadSquishFile(settings);
    for (const std::vector<Warning>* notes : {&fidoconfig.notes, &squish.notes})
        setupWarnings.insert(setupWarnings.end(), notes->begin(), notes->end());
    std::string logPath = ChooseLogPath(settings, fidoconfig.files, squish.files, setupWarnings);
    if (parsed.dryRun) logPath.clear();
    CheckPathForms(setup.configuration, PathSeparator(), setupWarnings);
    RunLog log(logPath, levels, ClockFor(std::getenv(kLogTimeVariable)), out, settings.language);
    RunReport report(log, setup.configuration, format);
    Reporter reporter{console, report, {}};
    // The console hears of the configuration's warnings before the log is opened.
    for (const Warning& warning : setupWarnings)
        reporter.ShowOnConsole(warning);
    // A dry run writes nothing, so it keeps nobody waiting.
    AreaLock lock;
    Status lockStatus;
    const AreaLock::Outcome locked =
        parsed.dryRun ? AreaLock::Outcome::Taken : TakeAreaLock(settings, lock, lockStatus);
    try {
        report.Begin();
        for (const Warning& warning : setupWarnings)
            report.Warn(warning);
        ReportAreaLock(settings, lock, locked, lockStatus, reporter);
        ReadSystemControlFile(setup, format, reporter);
        ConvertOriginTexts(setup, format, reporter);
        std::unique_ptr<MergeFile> merge;
        std::optional<FidoconfigRead> fidoconfigAgain;  // a new attempt reads them anew
        std::optional<SquishRead> squishAgain;
        std::optional<AreaRun> run;
        for (int attempt = 1;; ++attempt) {
            run.reset();
            if (attempt > 1) {
                fidoconfigAgain.emplace(ReadFidoconfigFile(settings));
                squishAgain.emplace(ReadSquishFile(settings));
            }
            merge = ReadMergeFile(settings, format, reporter);
            const FileState read =
                merge ? merge->state : ReadAreaFileState(settings, format, reporter);
            run.emplace(setup, fidoconfigAgain ? *fidoconfigAgain : fidoconfig,
                        squishAgain ? *squishAgain : squish, format, merge ? &merge->old : nullptr,
                        reporter, parsed.force, parsed.dryRun);
            if (merge) DropMergeRecord(*merge);
            if (run->Run(read)) break;
            if (attempt == kAreaFileAttempts) {
                std::string reason = "changed by another program during the run, ";
                AppendDecimal(reason, kAreaFileAttempts);
                reason += " times in a row; the newer file stays";
                Fail(report, ErrorCode::AreaControlChanged,
                     Status::Failure(settings.areaControlPath, {}, std::move(reason)));
            }
            ReadAgain(reporter, settings, attempt + 1);
        }
        const AreaChanges* changes = run->Changes();
        // Quiet, cron mails on the nights the set of areas changed, and says which.
        const bool setChanged =
            changes != nullptr && changes->Counts().added + changes->Counts().removed > 0;
        if (parsed.quiet && setChanged && !parsed.dryRun) {
            console.Print(AddedAndRemovedLines(changes->Changes(), changes->Counts(), settings));
        }
        if (!parsed.quiet) console.Print("\n");
        // A log that fails now says so before the summary, which must not name it then.
        log.WriteBuffered();
        if (parsed.dryRun ||
            (parsed.quiet ? reporter.warnings > 0 || log.Failed() || setChanged : interactive)) {
            console.Print(SummaryLine(reporter, log, logPath, changes, parsed.dryRun));
        }
        const int status = console.Good() ? 0 : kConsoleFailedStatus;
        report.End(status, reporter.counts);
        return status;
    } catch (const FatalError& error) {
        report.End(static_cast<int>(error.code), reporter.counts);
        throw;
    } catch (...) {
        ReportUndefinedError(report, reporter.counts);
        throw;
    }
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, bool interactive) {
    std::optional<Language> language;
    try {
        return RunIn(arguments, out, interactive, language);
    } catch (FatalError& error) {
        if (language) error.language = *language;
        throw;
    } catch (const std::bad_alloc&) {
        // main would say it in the default language.
        throw FatalError{ErrorCode::Undefined,
                         Status::Failure({}, {}, "out of memory"),
                         {},
                         {},
                         language.value_or(Language::Deutsch)};
    }
}

}  // namespace tarnvex
