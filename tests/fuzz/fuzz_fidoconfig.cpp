// Fidoconfig reading. The input holds up to four files: the main file "cfg" and the files "a",
// "b" and "c", which it may include; any other include cannot be opened.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "bbsfiles/fidoconfig.h"
#include "common/text.h"
#include "fuzz_input.h"

namespace {

// Cuts the input into in-memory files, lets Fidoconfig::Read fetch them through an opener that
// serves no other names, and checks whichever alternative the result holds. An IncludeError has
// its fields tested against each other and ends the run there. A Fidoconfig goes on to have its
// warnings, areas and tag lookups tested. The position in this array ties a name to its part, so
// it needs at least as many names as the part limit given to SplitInput, four.
constexpr std::string_view kNames[] = {"cfg", "a", "b", "c"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = tarnvex::fuzz::SplitInput(data, size, 4);
    const tarnvex::FileOpener opener = [&parts](const std::string& path) {
        tarnvex::OpenedFile opened;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (path == kNames[i]) {
                // Every opening gets a fresh stream over its own copy, so a file included twice is
                // read from its start both times.
                opened.stream = std::make_unique<std::istringstream>(std::string(parts[i]));
                return opened;
            }
        }
        opened.status = tarnvex::Status::Failure(path, "open", "No such file or directory");
        return opened;
    };
    tarnvex::FidoconfigOptions options;
    options.os = "UNIX";
    options.pathSeparator = '/';
    options.environment = [](std::string_view name) -> std::optional<std::string> {
        // Every other name counts as unset, so a result never depends on the environment of the
        // machine the fuzzer runs on.
        if (name == "HOME") return "/home/sysop";
        return std::nullopt;
    };
    // Small bounds, so that every one of them is within reach of a small input and doubling
    // includes cost little.
    options.limits.bytesRead = 64 * 1024;
    options.limits.filesRead = 100;
    options.limits.includeDepth = 8;
    options.limits.expandedLine = 4096;
    options.limits.variables = 16 * 1024;
    options.limits.expanded = 256 * 1024;

    const tarnvex::FidoconfigResult result = tarnvex::Fidoconfig::Read("cfg", opener, options);
    if (const auto* error = std::get_if<tarnvex::IncludeError>(&result)) {
        TARNVEX_FUZZ_CHECK(!error->file.empty());
        TARNVEX_FUZZ_CHECK(!error->status.Ok());
        TARNVEX_FUZZ_CHECK(error->includedFrom.empty() == (error->line == 0));
        using Kind = tarnvex::IncludeError::Kind;
        const bool included = error->kind == Kind::Loop || error->kind == Kind::TooDeep;
        TARNVEX_FUZZ_CHECK(included == !error->chain.empty());
        // The chain ends with the file that was refused. For a loop it also starts with it, as in
        // a, b, a.
        TARNVEX_FUZZ_CHECK(!included || error->chain.back() == error->file);
        TARNVEX_FUZZ_CHECK(error->kind != Kind::Loop || error->chain.front() == error->file);
        if (error->kind == Kind::OverLimit) {
            const bool atInclude = error->limit == tarnvex::ReadLimit::FilesRead;
            TARNVEX_FUZZ_CHECK(atInclude == (error->lineInFile == 0));
        }
        return 0;
    }
    const tarnvex::Fidoconfig& config = std::get<tarnvex::Fidoconfig>(result);

    const auto fileOf = [&config](std::string_view name) {
        for (std::uint32_t i = 0; i < config.FileCount(); ++i) {
            // Compares addresses, not characters: the view must point at the configuration's own
            // copy of the name, and an equal name stored elsewhere fails.
            if (config.FileName(i).data() == name.data()) return true;
        }
        return false;
    };
    for (const tarnvex::Warning& warning : config.Warnings()) {
        TARNVEX_FUZZ_CHECK(fileOf(warning.file) && warning.line > 0);
        TARNVEX_FUZZ_CHECK(!warning.text.empty() && warning.text.back() == '!');
    }
    std::unordered_map<std::string, const tarnvex::FidoArea*> firstOfTag;
    for (const tarnvex::FidoArea& area : config.Areas()) {
        TARNVEX_FUZZ_CHECK(!area.tag.empty() && area.file < config.FileCount() && area.line > 0);
        TARNVEX_FUZZ_CHECK(area.path.find_first_of(" \t") == std::string::npos);
        // A description is one word or words joined by single blanks.
        if (area.description) {
            TARNVEX_FUZZ_CHECK(area.description->find('\t') == std::string::npos);
            TARNVEX_FUZZ_CHECK(area.description->find("  ") == std::string::npos);
        }
        // The first area of a tag answers for every case of it.
        std::string upper(area.tag);
        tarnvex::UpperCaseAscii(upper);
        // emplace leaves an existing entry alone, so with Foo followed by FOO the entry FOO keeps
        // pointing at Foo's area. Find must return that very element for both spellings.
        const tarnvex::FidoArea* first = firstOfTag.emplace(upper, &area).first->second;
        TARNVEX_FUZZ_CHECK(config.Find(area.tag) == first && config.Find(upper) == first);
        const std::optional<std::size_t> index =
            tarnvex::AddressTable(config.Addresses()).Find(config.AddressOf(area));
        // An area's address need not be in the table; only an index that is returned has to be in
        // range.
        TARNVEX_FUZZ_CHECK(!index || *index < config.Addresses().size());
    }
    return 0;
}
