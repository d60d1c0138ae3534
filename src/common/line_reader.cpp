#include "common/line_reader.h"

#include <filesystem>
#include <system_error>

namespace tarnvex {

bool ReadLine(LineReader& reader, std::string& line) {
    line.clear();
    std::streambuf* source = reader.stream.rdbuf();
    if (source == nullptr || !reader.stream.good()) return false;
    using Traits = std::char_traits<char>;
    while (line.size() < reader.limit) {
        Traits::int_type c = source->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            reader.stream.setstate(std::ios::eofbit);
            break;
        }
        if (c == '\r' && Traits::eq_int_type(source->sgetc(), '\n')) c = source->sbumpc();
        line.push_back(Traits::to_char_type(c));
        if (c == '\n') break;
    }
    return !line.empty();
}

bool OpenInputFile(const std::string& path, std::ifstream& stream) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    stream.open(path, std::ios::in | std::ios::binary);
    return stream.is_open();
}

}  // namespace tarnvex
