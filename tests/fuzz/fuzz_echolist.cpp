// The echolist reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "bbsfiles/echolist.h"
#include "common/text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream stream(text);
    const tarnvex::ReadResult<tarnvex::Echolist> read = tarnvex::ReadEcholist(stream);
    TARNVEX_FUZZ_CHECK(read.status.Ok());
    const tarnvex::Echolist& list = read.value;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const tarnvex::EcholistEntry entry = list.At(i);
        // A tag is one word, a description has no blank at either end, and both stand in one
        // line of the file as read.
        TARNVEX_FUZZ_CHECK(!entry.tag.empty() && entry.tag[0] != ';');
        TARNVEX_FUZZ_CHECK(entry.tag.find_first_of(" \t\n") == std::string_view::npos);
        TARNVEX_FUZZ_CHECK(!entry.description.empty());
        TARNVEX_FUZZ_CHECK(!tarnvex::IsBlank(entry.description.front()));
        TARNVEX_FUZZ_CHECK(!tarnvex::IsBlank(entry.description.back()));
        TARNVEX_FUZZ_CHECK(entry.description.find('\n') == std::string_view::npos);
        TARNVEX_FUZZ_CHECK(text.find(entry.description) != std::string::npos);
        // Each tag once, and any case of it finds its first line.
        const std::optional<std::string_view> found = list.Find(tarnvex::UpperCased(entry.tag));
        TARNVEX_FUZZ_CHECK(found && found->data() == entry.description.data());
        for (std::size_t j = 0; j < i; ++j)
            TARNVEX_FUZZ_CHECK(!tarnvex::EqualsNoCase(list.At(j).tag, entry.tag));
    }
    return 0;
}
