#include "common/line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::size_t kReadBlockSize = std::size_t{64} * 1024;
constexpr std::size_t kCutStartLength = 20;  // enough to recognise what was cut

}  // namespace

LineReader::LineReader(std::istream& input, std::size_t lineLimit)
    : stream_(input), limit_(lineLimit), buffer_(kReadBlockSize) {}

// A read error must not pass for the end of the file: the stream's bad bit tells them apart,
// and nothing after a failed read is trusted, not even the part of the block that arrived.
bool LineReader::Refill() {
    begin_ = 0;
    end_ = 0;
    if (failed_) return false;
    stream_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (stream_.bad()) {
        readStatus_ = ReadStatusOf(stream_);
        failed_ = true;
        return false;
    }
    end_ = static_cast<std::size_t>(stream_.gcount());
    return end_ > 0;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Editors of modern systems may begin a UTF-8 file so; read as text, the mark would spoil the
// first word, and with it the first line.
void LineReader::SkipByteOrderMark() {
    atStart_ = false;
    if (!Refill()) return;
    if (end_ >= 3 && std::memcmp(buffer_.data(), kByteOrderMark.data(), 3) == 0) {
        begin_ = 3;
        byteOrderMarkSkipped_ = true;
    }
}

bool LineReader::ReadLine(std::string& line) {
    line.clear();
    cutLength_ = 0;
    cutStart_.clear();
    cutEnd_.clear();
    if (atStart_) SkipByteOrderMark();
    while (line.size() < limit_) {
        if (begin_ == end_ && !Refill()) break;
        const char* start = buffer_.data() + begin_;
        const std::size_t window = std::min(limit_ - line.size(), end_ - begin_);
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', window));
        const char* runEnd = lf != nullptr ? lf : start + window;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', runEnd - start));
        const char* stop = cr != nullptr ? cr : runEnd;
        line.append(start, stop);
        begin_ += static_cast<std::size_t>(stop - start);
        if (stop == start + window) continue;

        ++begin_;
        if (*stop == '\n') {
            line.push_back('\n');
            break;
        }
        // A CR: part of the line end only when a line feed follows, maybe in the next block.
        if (begin_ == end_) Refill();
        if (begin_ < end_ && buffer_[begin_] == '\n') {
            ++begin_;
            line.push_back('\n');
            break;
        }
        line.push_back('\r');
    }
    if (!failed_ && !line.empty() && line.back() != '\n') SkipRestOfLine();
    if (failed_) line.clear();
    // A file of the mark alone still has its first line, empty, so that the mark gets its note.
    const bool onlyTheMark = byteOrderMarkSkipped_ && lineNumber_ == 0 && !failed_;
    if (line.empty() && !onlyTheMark) return false;
    ++lineNumber_;
    return true;
}

// Up to and including the line feed; a CR right before it belongs to the line end. A line of a
// hundred megabytes costs one look at each block.
void LineReader::SkipRestOfLine() {
    bool pendingCr = false;
    bool ended = false;
    while (!ended && (begin_ < end_ || Refill())) {
        const char* start = buffer_.data() + begin_;
        const std::size_t size = end_ - begin_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', size));
        const std::size_t taken = lf != nullptr ? static_cast<std::size_t>(lf - start) : size;
        if (taken > 0) {
            if (pendingCr) {
                ++cutLength_;
                KeepCutEnd("\r", 1);
            }
            pendingCr = start[taken - 1] == '\r';
            cutLength_ += taken - (pendingCr ? 1 : 0);
            const std::size_t room = kCutStartLength - std::min(kCutStartLength, cutStart_.size());
            cutStart_.append(start, std::min(room, taken));
            KeepCutEnd(start, taken - (pendingCr ? 1 : 0));
        }
        begin_ += taken;
        ended = lf != nullptr;
        if (ended) ++begin_;
    }
    if (!ended && pendingCr) {  // a CR at the end of the file is no line end
        ++cutLength_;
        KeepCutEnd("\r", 1);
    }
    // The start may hold the CR of the line end, which is no character of the line.
    if (cutStart_.size() > cutLength_) cutStart_.resize(cutLength_);
}

void LineReader::KeepCutEnd(const char* bytes, std::size_t count) {
    if (count >= kCutStartLength) {
        cutEnd_.assign(bytes + count - kCutStartLength, kCutStartLength);
        return;
    }
    const std::size_t kept = std::min(cutEnd_.size(), kCutStartLength - count);
    cutEnd_.erase(0, cutEnd_.size() - kept);
    cutEnd_.append(bytes, count);
}

Warning LineCutWarning(const LineReader& reader) {
    std::string length;
    AppendDecimal(length, static_cast<std::int64_t>(reader.CutLength()));
    std::string start;
    AppendShowingTabs(start, reader.CutStart());
    return Warning::SaidAtLine(
        WarningKind::LineCut,
        reader.CutLength() > reader.CutStart().size() ? Message::LineCutMore : Message::LineCut,
        {std::move(length), std::move(start)}, {}, reader.LineNumber());
}

Warning ByteOrderMarkWarning() {
    return Warning::SaidAtLine(WarningKind::ByteOrderMark, Message::ByteOrderMark, {}, {}, 1);
}

std::string_view WithoutByteOrderMark(std::string_view text, bool& skipped) {
    skipped = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (skipped) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace tarnvex
