/*
 * Splits the old area file into the parts a merge works on and sorts what is wrong with it into
 * warnings, a file of another kind or a failure. ReadNgOldRecord goes first, as ReadNgOldFile
 * places tables by the record it leaves in the shared OldAreaFile. The record's tables may view
 * the file's text, so those bytes must stay put between the calls.
 */
#include "formats/ng_old_file.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "bbsfiles/toml_document.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "formats/maximus_ng.h"
#include "formats/ng_areas.h"
#include "formats/ng_record.h"

namespace tarnvex {

OldFileVerdict ReadNgOldFile(OldAreaFile& old, bool byteOrderMark, const std::string& path) {
    OldFileVerdict verdict;
    old.parts = ReadNgAreasAlong(old.text, old.record, old.recorded);
    // Put in before the loop, so that it comes first and gets the path like the others.
    if (byteOrderMark)
        old.parts.warnings.insert(old.parts.warnings.begin(), ByteOrderMarkWarning());
    for (Warning& warning : old.parts.warnings) {
        warning.file = path;
        verdict.warnings.push_back(warning);
    }
    const std::optional<TomlFailure>& failure = old.parts.failure;
    if (!failure) return verdict;
    // A file that is no TOML may be one of Maximus 2 or 3: looked for only then.
    const std::int64_t blockLine =
        failure->problem == TomlProblem::Syntax ? MaximusBlockLine(old.text) : 0;
    if (blockLine > 0) {
        Warning warning =
            Warning::SaidAtLine(WarningKind::AreaFileOfAnotherKind, Message::NgBlocksUnderTables,
                                {std::string(kMaximusNgFormat.name)}, {}, blockLine);
        warning.file = path;
        warning.showPlace = true;
        verdict.anotherKind = std::move(warning);
        std::string& reason = verdict.anotherKindReason;
        reason = "line ";
        AppendDecimal(reason, blockLine);
        reason += ": a block of Maximus 2 or 3, where format ";
        reason += kMaximusNgFormat.name;
        reason += " writes TOML tables";
        return verdict;
    }
    // A syntax error without such a block ends here too, with the parts left empty.
    if (failure->problem != TomlProblem::LiteralString) {
        verdict.failure = TomlFailureStatus(*failure, path);
        return verdict;
    }
    // Its bytes are the sysop's: merged all the same, and said.
    Warning warning = Warning::SaidAtLine(WarningKind::NgLiteralString, Message::NgLiteralString,
                                          {}, {}, failure->line);
    warning.file = path;
    warning.showPlace = true;
    verdict.warnings.push_back(std::move(warning));
    return verdict;
}

Status ReadNgOldRecord(OldAreaFile& old, std::istream& record) {
    old.record = ReadNgRecordAlong(record, old.text);
    // Only a stream gone bad fails: a record cut short just yields fewer entries, and with none
    // placed the whole file is read.
    return record.bad() ? ReadStatusOf(record) : Status();
}

}  // namespace tarnvex
