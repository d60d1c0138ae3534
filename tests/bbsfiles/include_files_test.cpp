#include "bbsfiles/include_files.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

// A reader of the smallest kind: a line "include NAME" includes, "after NAME" names a file to
// read after all of them, "fail" is a read that fails; a missing name cannot be opened.
struct Walker {
    std::map<std::string, std::string> texts;
    IncludeLimits limits;
    std::deque<std::string> files;
    std::string after;

    // The error line, or "read" with the files read in order.
    std::string Walk() {
        const FileOpener opener = [this](const std::string& name) {
            const auto found = texts.find(name);
            if (found == texts.end())
                return OpenedFile{nullptr, Status::Failure(name, "open", "No such file")};
            if (found->second == "fail")
                return OpenedFile{std::make_unique<FailingStream>("x", 0), {}};
            return OpenedFile{std::make_unique<std::istringstream>(found->second), {}};
        };
        IncludeWalk walk(opener, limits, files);
        const std::function<bool(std::istream&, std::uint32_t)> read = [&](std::istream& stream,
                                                                           std::uint32_t) {
            std::string line;
            for (std::int64_t number = 1; std::getline(stream, line); ++number) {
                if (line.rfind("include ", 0) == 0 &&
                    !walk.Include(line.substr(8), number, "include", read))
                    return false;
                if (line.rfind("after ", 0) == 0) after = line.substr(6);
            }
            if (!stream.bad()) return true;
            IncludeError error;
            error.kind = IncludeError::Kind::ReadFailed;
            error.status = ReadStatusOf(stream);
            return walk.Fail(std::move(error));
        };
        std::istringstream main(texts.at("main"));
        bool whole = walk.ReadMain(main, "main", read);
        if (whole && !after.empty()) whole = walk.ReadAfter(0, after, 9, "AreasBBS", read);
        if (!whole) return walk.Error()->status.ToString();
        std::string names = "read";
        for (const std::string& file : files)
            names += ' ' + file;
        return names;
    }
};

// The walk's bounds count what it opens (the main file, opened by the caller, is none), a file
// read after all others makes no loop, and each failure's error line names where the include is.
TEST(IncludeWalkTest, BoundsLoopsAndFailuresAsTheErrorLineSaysThem) {
    const struct {
        const char* name;
        std::map<std::string, std::string> texts;
        IncludeLimits limits;
        std::string expected;
    } cases[] = {
        {"within both bounds",
         {{"main", "include a\ninclude b\n"}, {"a", "include c\n"}, {"b", ""}, {"c", ""}},
         {2, 3},
         "read main a c b"},
        {"one file too many",
         {{"main", "include a\ninclude b\n"}, {"a", "include c\n"}, {"b", ""}, {"c", ""}},
         {2, 2},
         "b: include: more than 2 files read through includes (include in main line 2)"},
        {"one level too deep",
         {{"main", "include a\n"}, {"a", "include b\n"}, {"b", "include c\n"}, {"c", ""}},
         {2, 10},
         "c: include: includes nested deeper than 2: main > a > b > c (include in b line 1)"},
        {"a loop from its start",
         {{"main", "include a\n"}, {"a", "\ninclude b\n"}, {"b", "include a\n"}},
         {},
         "a: include: include loop: a > b > a (include in b line 1)"},
        {"the same file twice, one after the other, is none",
         {{"main", "include a\ninclude a\n"}, {"a", ""}},
         {},
         "read main a a"},
        {"a file read after all others may be the one that names it",
         {{"main", "after main\n"}},
         {},
         "read main main"},
        {"missing",
         {{"main", "\n\ninclude gone\n"}},
         {},
         "gone: open: No such file (include in main line 3)"},
        {"missing, read after all others",
         {{"main", "after gone\n"}},
         {},
         "gone: open: No such file (AreasBBS in main line 9)"},
        {"a read that fails",
         {{"main", "include a\n"}, {"a", "include b\n"}, {"b", "fail"}},
         {},
         FailingBuffer::Failure().ToString() + " (include in a line 1)"},
    };
    for (const auto& c : cases) {
        Walker walker;
        walker.texts = c.texts;
        walker.limits = c.limits;
        EXPECT_EQ(walker.Walk(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tarnvex
