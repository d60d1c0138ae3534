// Line reading as the BBS's text files expect it: a line ends at a line feed, a CR directly
// before it belongs to the line end, and one read takes at most a fixed number of characters
// (the line feed included). The rest of a longer line is passed over and reported, never read as
// a line of its own: a comment's tail must not become a setting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"
#include "common/warning.h"

namespace tarnvex {

constexpr std::size_t kConfigLineLimit = 254;  // the converter configuration file
constexpr std::size_t kBbsLineLimit = 510;     // area list, system control file, tosser config

// Reads through a buffer of its own, so that a line costs a few block copies, not a call per byte.
class LineReader {
  public:
    LineReader(std::istream& input, std::size_t lineLimit);

    // Reads the next line into `line`, its line feed kept when it fits; of a longer line, as
    // much as fits, without line feed. Returns false at the end of the input and at a read
    // error, which `Failed` then tells apart. A line is never empty, but for the first line of a
    // file that holds nothing but a byte-order mark.
    bool ReadLine(std::string& line);

    // How many characters of the line last read were passed over (its line end not counted);
    // 0 when it fit.
    std::uint64_t CutLength() const { return cutLength_; }
    // The first few of them.
    const std::string& CutStart() const { return cutStart_; }
    // The last few of them: whether a cut line was continued shows only at its end.
    const std::string& CutEnd() const { return cutEnd_; }

    // True once a read has failed: what was read is not the whole file, and no further line comes.
    bool Failed() const { return failed_; }
    // The status of the read that failed, as the stream made it (ReadStatusOf); success while
    // none has.
    const Status& ReadStatus() const { return readStatus_; }

    // The number in the file, from 1, of the line last read.
    std::int64_t LineNumber() const { return lineNumber_; }

    // True when the file began with a UTF-8 byte-order mark, which the first line went without.
    bool SkippedByteOrderMark() const { return byteOrderMarkSkipped_; }

  private:
    bool Refill();
    void SkipByteOrderMark();
    void SkipRestOfLine();
    void KeepCutEnd(const char* bytes, std::size_t count);

    std::istream& stream_;
    std::size_t limit_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
    bool atStart_ = true;
    bool byteOrderMarkSkipped_ = false;
    Status readStatus_;
    std::int64_t lineNumber_ = 0;
    std::uint64_t cutLength_ = 0;
    std::string cutStart_;
    std::string cutEnd_;
};

// What a reader of a whole file returns. After a read that failed before the end, `value` holds
// what came before it, its warnings among them, so that they can be told before the error.
template <typename T>
struct ReadResult {
    T value;
    Status status;  // the read that failed, as it was made; success: read to the end
};

// "Zeile zu lang - 1234 Zeichen ab \"...\" ignoriert !" for the line `reader` read last, which
// was cut; at its line, for the file the caller knows.
Warning LineCutWarning(const LineReader& reader);

// "UTF-8-Kennung (BOM) am Dateianfang uebersprungen !" at line 1, for the file the caller knows.
Warning ByteOrderMarkWarning();

// A file's text read whole without the UTF-8 byte-order mark it may begin with; `skipped` says
// whether it did.
std::string_view WithoutByteOrderMark(std::string_view text, bool& skipped);

}  // namespace tarnvex
