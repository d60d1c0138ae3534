/*
 * Keeps the stack of configuration files being read, decides whether a further one may be opened,
 * and turns each refusal into one error. Enter runs its tests before it calls the opener, and puts
 * a file on the stack only once its stream exists. The failure paths meet in Failed, which stores
 * the error and returns false to end the walk. The stack is left as it stood at a failure, since
 * the error takes its file names and include line from it.
 */
#include "bbsfiles/include_files.h"

#include <algorithm>
#include <utility>

#include "common/text.h"

namespace tarnvex {
namespace {

// "a > b > c" for the includes of a loop or of too deep a nesting.
std::string IncludeChain(const std::vector<std::string>& chain) {
    std::string text;
    for (const std::string& file : chain) {
        if (!text.empty()) text += " > ";
        text += file;
    }
    return text;
}

}  // namespace

std::string LimitReason(ReadLimit limit, std::uint64_t value) {
    std::string text;
    // A limit without a case below would give an empty text.
    const auto number = [&text, value] { AppendDecimal(text, static_cast<std::int64_t>(value)); };
    switch (limit) {
        case ReadLimit::BytesRead:
            text = "more than ";
            number();
            text += " bytes read from the fidoconfig and its includes";
            break;
        case ReadLimit::FilesRead:
            text = "more than ";
            number();
            text += " files read through includes";
            break;
        case ReadLimit::ExpandedLine:
            text = "longer than ";
            number();
            text += " bytes with its variables expanded";
            break;
        case ReadLimit::Variables:
            text = "variables hold more than ";
            number();
            text += " bytes";
            break;
        case ReadLimit::Expanded:
            text = "lines with variables expanded to more than ";
            number();
            text += " bytes in all";
            break;
    }
    return text;
}

// Names are compared exactly as written, so two spellings of one file count as two files.
bool IncludeWalk::IsOpen(std::string_view name) const {
    return std::any_of(open_.begin(), open_.end(),
                       [&](const OpenFile& open) { return files_[open.file] == name; });
}

std::unique_ptr<std::istream> IncludeWalk::Enter(const std::string& name, std::int64_t line,
                                                 std::string_view by, bool loopTest) {
    const auto again = std::find_if(open_.begin(), open_.end(), [&](const OpenFile& open) {
        return files_[open.file] == name;
    });
    // The stack includes the main file, so with a depth of 64 the test passes at 65 open files and
    // refuses the 65th include. A name that is both a loop and too deep is reported as a loop.
    const bool loop = loopTest && again != open_.end();
    if (loop || open_.size() > limits_.depth) {
        IncludeError error;
        error.kind = loop ? IncludeError::Kind::Loop : IncludeError::Kind::TooDeep;
        // A loop's chain leaves out the files before the repeated one: with main, a and b open, an
        // include of a gives "a > b > a".
        for (auto open = loop ? again : open_.begin(); open != open_.end(); ++open)
            error.chain.push_back(files_[open->file]);
        error.chain.push_back(name);
        std::string reason = "include loop: ";
        if (!loop) {
            // The chain is the main file, the includes the limit allows and the one too deep.
            reason = "includes nested deeper than ";
            AppendDecimal(reason, static_cast<std::int64_t>(error.chain.size()) - 2);
            reason += ": ";
        }
        error.status = Status::Failure(name, "include", reason + IncludeChain(error.chain));
        FailToEnter(std::move(error), name, line, by);
        return nullptr;
    }
    // Only successful opens are counted, and at the limit the opener is not called.
    if (filesOpened_ >= limits_.files) {
        IncludeError error;
        error.kind = IncludeError::Kind::OverLimit;
        error.limit = ReadLimit::FilesRead;
        error.limitValue = limits_.files;
        error.status = Status::Failure(name, "include", LimitReason(error.limit, error.limitValue));
        FailToEnter(std::move(error), name, line, by);
        return nullptr;
    }
    OpenedFile opened =
        opener_ ? opener_(name) : OpenedFile{nullptr, Status::Failure(name, "open", "no opener")};
    if (!opened.stream) {
        IncludeError error;
        error.status = std::move(opened.status);
        FailToEnter(std::move(error), name, line, by);
        return nullptr;
    }
    ++filesOpened_;
    // Taken before the name is added, so that the number is its index in the list.
    const auto file = static_cast<std::uint32_t>(files_.size());
    files_.push_back(name);
    open_.push_back(OpenFile{file, line, by});
    // A member of a local is not moved implicitly, and a unique_ptr cannot be copied.
    return std::move(opened.stream);
}

bool IncludeWalk::FailToEnter(IncludeError error, const std::string& name, std::int64_t line,
                              std::string_view by) {
    error.file = name;
    // The refused file was never put on the stack, so its top is the file that names it.
    if (!open_.empty()) {
        error.includedFrom = files_[open_.back().file];
        error.line = line;
        error.includedBy = std::string(by);
    }
    return Failed(std::move(error));
}

bool IncludeWalk::Fail(IncludeError error) {
    const OpenFile& current = open_.back();
    error.file = files_[current.file];
    // Here the failing file is itself on top, so the one that includes it lies one below; the main
    // file has none.
    if (open_.size() >= 2) {
        error.includedFrom = files_[open_[open_.size() - 2].file];
        error.line = current.includedAt;
        error.includedBy = std::string(current.by);
    }
    return Failed(std::move(error));
}

bool IncludeWalk::Failed(IncludeError error) {
    if (!error.includedFrom.empty()) {
        std::string reason = error.status.Reason();
        reason += " (";
        reason += error.includedBy;
        reason += " in ";
        reason += error.includedFrom;
        reason += " line ";
        AppendDecimal(reason, error.line);
        reason += ')';
        error.status = Status::Failure(error.status.Path(), error.status.Step(), std::move(reason));
    }
    error_ = std::move(error);
    return false;
}

}  // namespace tarnvex
