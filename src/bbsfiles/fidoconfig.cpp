#include "bbsfiles/fidoconfig.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <streambuf>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "bbsfiles/fidoconfig_keywords.h"
#include "bbsfiles/fidoconfig_syntax.h"
#include "common/line_reader.h"

namespace tarnvex {
namespace {

// Reader warnings; the console puts "<file> Zeile <n>: " before them.
// What the tosser refuses a file for: the catalogue's message, which ends in the refusal, and
// its values.
struct Refusal {
    std::optional<Message> message;
    std::vector<std::string> values;
};
// Behind what the tosser refuses the whole file for; the reading goes on as before.

// What the options of one area line, an `EchoAreaDefaults` or an `AreaGroupDefaults` say. The
// texts point into the line, or for defaults into the Fidoconfig.
struct AreaOptions {
    std::optional<FidoMessageBase> base;
    std::string_view baseName;  // for FidoMessageBase::Other
    bool passthrough = false;
    std::optional<std::string_view> address;
    std::optional<std::string_view> group;
    std::optional<std::string_view> description;
    std::optional<std::int32_t> renumMax;   // -$m
    std::optional<std::int32_t> renumDays;  // -p, the purge days
};

bool IsKeyword(std::string_view word, std::string_view keyword) {
    return EqualsNoCase(word, keyword);
}

// The options of the area lines and their defaults, the links' own among them: the tosser knows
// no other and takes none abbreviated. Shorter names first, the ones of nearly every area line
// (-a, -b, -d, -g, -p) among the first: a word is compared only with names of its length.
struct AreaOption {
    std::string_view name;
    bool takesValue;
};
constexpr AreaOption kAreaOptions[] = {
    {"-a", true},
    {"-b", true},
    {"-d", true},
    {"-g", true},
    {"-p", true},
    {"-$", false},
    {"-0", false},
    {"-r", false},
    {"-w", false},
    {"-$m", true},
    {"-lr", true},
    {"-lw", true},
    {"-mn", false},
    {"-def", false},
    {"-ccon", false},
    {"-hide", false},
    {"-kill", false},
    {"-link", false},
    {"-pack", false},
    {"-pass", false},
    {"-scan", true},
    {"-ccoff", false},
    {"-debug", false},
    {"-pause", false},
    {"-keepsb", false},
    {"-killsb", false},
    {"-manual", false},
    {"-nohide", false},
    {"-nokill", false},
    {"-nolink", false},
    {"-nopack", false},
    {"-paused", false},
    {"-tinysb", false},
    {"-toonew", true},
    {"-tooold", true},
    {"-dosfile", false},
    {"-noccoff", false},
    {"-nodebug", false},
    {"-nopause", false},
    {"-killread", false},
    {"-nokeepsb", false},
    {"-nokillsb", false},
    {"-nomanual", false},
    {"-notinysb", false},
    {"-dupecheck", true},
    {"-mandatory", false},
    {"-nodosfile", false},
    {"-sbkeepall", false},
    {"-keepunread", false},
    {"-nokillread", false},
    {"-dupehistory", true},
    {"-nomandatory", false},
    {"-nosbkeepall", false},
    {"-nokeepunread", false},
    {"-autoareapause", false},
    {"-noautoareapause", false},
};
// Options whose address list in parentheses follows without a blank, and may hold blanks.
constexpr std::string_view kAddressListOptions[] = {"-sbadd(", "-sbign(", "-sbstrip(", "-sbkeep("};

constexpr bool SortedByLength(const AreaOption* begin, const AreaOption* end) {
    for (const AreaOption* option = begin; option + 1 < end; ++option) {
        if (option->name.size() > option[1].name.size()) return false;
    }
    return true;
}
static_assert(SortedByLength(std::begin(kAreaOptions), std::end(kAreaOptions)));

const AreaOption* FindAreaOption(std::string_view word) {
    for (const AreaOption& option : kAreaOptions) {
        if (option.name.size() < word.size()) continue;
        if (option.name.size() > word.size()) break;
        std::size_t i = 0;
        while (i < word.size() && ToUpperAscii(word[i]) == ToUpperAscii(option.name[i]))
            ++i;
        if (i == word.size()) return &option;
    }
    return nullptr;
}

bool StartsAddressList(std::string_view word) {
    return std::any_of(std::begin(kAddressListOptions), std::end(kAddressListOptions),
                       [word](std::string_view option) { return StartsWithNoCase(word, option); });
}

// A link is a node number or a mask of them, "/" always among it, a domain allowed behind "@".
bool IsLinkWord(std::string_view word) {
    bool slash = false;
    for (const char c : word) {
        if (c >= '0' && c <= '9') continue;
        if (c == '@') break;
        if (c == '/') {
            slash = true;
        } else if (c != ':' && c != '.' && c != '*' && c != '?') {
            return false;
        }
    }
    return slash;
}

FidoMessageBase BaseNamed(std::string_view name) {
    if (EqualsNoCase(name, "squish")) return FidoMessageBase::Squish;
    if (EqualsNoCase(name, "msg")) return FidoMessageBase::Msg;
    if (EqualsNoCase(name, "jam")) return FidoMessageBase::Jam;
    return FidoMessageBase::Other;
}

// Whether the closing quote of a description, which TakeFidoDescription took from `first` to
// `last`, has more text behind it in its word.
bool TextAfterClosingQuote(const std::vector<std::string_view>& words, std::size_t first,
                           std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) {
        const std::size_t quote = words[i].find('"', i == first ? 1 : 0);
        if (quote != std::string_view::npos) return quote + 1 < words[i].size();
    }
    return false;
}

// Reads the options from `first` on; other words must be links, or in defaults `passthrough`.
// A quoted description is rebuilt in `description`, which the result may then point into. What
// the tosser would refuse the file for goes to `refused`, the first of the line only.
void ParseAreaOptions(const std::vector<std::string_view>& words, std::size_t first, bool defaults,
                      AreaOptions& options, std::string& description, Refusal& refused) {
    const auto refuse = [&refused](Message what, std::vector<std::string> values) {
        if (refused.message) return;
        refused.message = what;
        refused.values = std::move(values);
    };
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word[0] != '-') {
            if (defaults && IsKeyword(word, "passthrough")) {
                options.passthrough = true;
            } else if (!IsLinkWord(word)) {
                refuse(Message::FidoNotALink, {std::string(word)});
            }
            continue;
        }
        const AreaOption* option = FindAreaOption(word);
        if (option == nullptr) {
            if (!StartsAddressList(word)) {
                refuse(Message::FidoUnknownOption, {std::string(word)});
                continue;
            }
            while (words[i].find(')') == std::string_view::npos && i + 1 < words.size())
                ++i;
            continue;
        }
        if (!option->takesValue) {
            if (option->name == "-pass") options.passthrough = true;
            continue;
        }
        if (i + 1 == words.size()) {
            refuse(Message::FidoOptionWithoutValue, {std::string(word)});
            break;
        }
        const std::string_view argument = words[++i];
        if (option->name == "-$m") options.renumMax = ParseDecimal(argument);
        if (option->name.size() != 2) continue;
        switch (option->name[1]) {
            case 'a':
                options.address.emplace(argument);
                break;
            case 'b':
                options.base = BaseNamed(argument);
                options.baseName = argument;
                break;
            case 'g':
                options.group.emplace(argument);
                break;
            case 'p':
                options.renumDays = ParseDecimal(argument);
                break;
            case 'd': {
                const std::size_t at = i;
                i = TakeFidoDescription(words, i, description, options.description.emplace());
                if (argument[0] == '"') {
                    if (TextAfterClosingQuote(words, at, i))
                        refuse(Message::FidoTextAfterQuote, {});
                } else if (i + 1 < words.size() && words[i + 1][0] != '-' &&
                           !IsLinkWord(words[i + 1])) {
                    refuse(Message::FidoDescriptionUnquoted,
                           {std::string(argument), std::string(words[i + 1])});
                    ++i;
                }
                break;
            }
            default:
                break;
        }
    }
}

// True when `text` names [name] (compared without case) anywhere.
bool NamesVariable(std::string_view text, std::string_view name) {
    for (std::size_t open = text.find('['); open != std::string_view::npos;
         open = text.find('[', open + 1)) {
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string_view::npos) return false;
        if (EqualsNoCase(text.substr(open + 1, close - open - 1), name)) return true;
    }
    return false;
}

// With its separator at the end, as [configdir] gives it.
std::string DirectoryOf(const std::string& path, char separator) {
    const char separators[] = {'/', separator, '\0'};
    const std::size_t last = path.find_last_of(separators);
    if (last == std::string::npos) return std::string{'.', separator};
    return path.substr(0, last + 1);
}

// A tag without the quotes around it.
std::string_view Unquoted(std::string_view tag) {
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
        return tag.substr(1, tag.size() - 2);
    return tag;
}

// `message` names the tag, and values where it has more slots.
Warning AreaLookupWarning(WarningKind kind, const Fidoconfig& config, const FidoArea& area,
                          Message message, std::string_view value = {},
                          std::string_view second = {}) {
    Warning warning = Warning::SaidAtLine(
        kind, message, {std::string(area.tag), std::string(value), std::string(second)}, area.tag,
        area.line);
    warning.file = config.FileName(area.file);
    return warning;
}

// Passes reads through to a file's buffer while the run's budget of bytes lasts, so that no file
// (a device that never ends, includes that double) is read past it.
class BudgetBuffer : public StatusBuffer {
  public:
    BudgetBuffer(std::istream& file, std::uint64_t& left)
        : file_(*file.rdbuf()), stream_(file), left_(left) {}

    // True once more was there to read than the budget allowed.
    bool Exceeded() const { return exceeded_; }
    // A read that failed is the file's.
    Status ReadStatus() const override { return ReadStatusOf(stream_); }

  protected:
    // The line reader reads blocks: straight into its buffer, without a copy here.
    std::streamsize xsgetn(char* bytes, std::streamsize count) override {
        std::streamsize taken = 0;
        if (count > 0 && gptr() < egptr()) {
            *bytes++ = *gptr();
            gbump(1);
            --count;
            taken = 1;
        }
        const auto allowed = static_cast<std::streamsize>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(count), left_));
        const std::streamsize got = file_.sgetn(bytes, allowed);
        left_ -= static_cast<std::uint64_t>(got);
        // A short read is the end to the stream; whether it is the file's, is asked now.
        if (got == allowed && allowed < count) NoteExceeded();
        return taken + got;
    }

    int_type underflow() override {
        if (left_ == 0) {
            NoteExceeded();
            return traits_type::eof();
        }
        const int_type next = file_.sbumpc();
        if (traits_type::eq_int_type(next, traits_type::eof())) return next;
        --left_;
        one_ = traits_type::to_char_type(next);
        setg(&one_, &one_, &one_ + 1);
        return next;
    }

  private:
    void NoteExceeded() {
        if (!traits_type::eq_int_type(file_.sgetc(), traits_type::eof())) exceeded_ = true;
    }

    std::streambuf& file_;
    const std::istream& stream_;
    std::uint64_t& left_;
    char one_ = 0;
    bool exceeded_ = false;
};

}  // namespace

// One read of a fidoconfig: the state the tosser keeps from line to line and across includes.
class FidoconfigReader {
  public:
    FidoconfigReader(const FileOpener& opener, const FidoconfigOptions& options)
        : options_(options),
          limits_(options.limits),
          walk_(opener, IncludeLimits{limits_.includeDepth, limits_.filesRead}, config_.files_) {
        separator_ = options.pathSeparator;
        config_.pathSeparator_ = options.pathSeparator;
        bytesLeft_ = limits_.bytesRead;
        lookup_ = [this](std::string_view name) { return Lookup(name); };
    }

    FidoconfigResult Read(const std::string& mainFile) {
        Assign("MODULE", options_.module);
        Assign("OS", options_.os);
        Assign("CONFIGDIR", DirectoryOf(mainFile, separator_));
        if (!walk_.Include(mainFile, 0, "include", Lines{this})) {
            // The warnings go along for the run to tell first; their file names point into the
            // files.
            IncludeError error = std::move(*walk_.Error());
            error.warnings = std::move(config_.warnings_);
            error.files = std::move(config_.files_);
            return error;
        }
        for (const ConditionFrame& frame : conditions_)
            Warn(WarningKind::FidoconfigCondition, frame.file, frame.line,
                 Message::FidoWithoutEndif);
        IndexTags();
        return std::move(config_);
    }

  private:
    struct ConditionFrame {
        bool parentActive;
        bool active;
        bool taken;     // a branch of this `if` has been active
        bool elseSeen;  // its `else` has been read
        std::uint32_t file;
        std::int64_t line;
    };
    struct LogicalLine {
        std::int64_t number;  // of its first line
        bool tooLong;
        bool lineFeed;  // its last line ended with one; only the last line of a file may not
    };
    struct GroupPattern {
        std::string group;  // upper-cased
        std::string pattern;
    };

    // A limit passed at line `number` of the file being read. False, for the callers to return.
    bool FailInFile(ReadLimit limit, std::uint64_t value, std::int64_t number) {
        IncludeError error;
        error.kind = IncludeError::Kind::OverLimit;
        error.limit = limit;
        error.limitValue = value;
        error.lineInFile = number;
        std::string step = "include";
        if (number > 0) {
            step = "line ";
            AppendDecimal(step, number);
        }
        error.status = Status::Failure(config_.files_[walk_.Current()], std::move(step),
                                       LimitReason(limit, value));
        return walk_.Fail(std::move(error));
    }

    // What the walk reads a file with.
    struct Lines {
        FidoconfigReader* reader;
        bool operator()(std::istream& opened, std::uint32_t file) const {
            return reader->ReadLines(opened, file);
        }
    };

    // Reads the lines of file number `file`; false once the read has failed, with the walk's
    // error set.
    bool ReadLines(std::istream& opened, std::uint32_t file) {
        BudgetBuffer budget(opened, bytesLeft_);
        std::istream stream(&budget);
        LineReader reader{stream, kFidoLineLimit + 1};
        std::string line;
        std::string piece;
        bool nulSeen = false;
        bool lineFeed = true;
        while (const std::optional<LogicalLine> read = ReadLogicalLine(reader, line, piece)) {
            const std::int64_t number = read->number;
            lineFeed = read->lineFeed;
            // The budget cut this line short: none of it is read, lest a cut include name
            // another file.
            if (!lineFeed && budget.Exceeded()) {
                return FailInFile(ReadLimit::BytesRead, limits_.bytesRead, number);
            }
            if (number == 1 && reader.SkippedByteOrderMark()) {
                Warning& warning = config_.warnings_.emplace_back(ByteOrderMarkWarning());
                warning.file = config_.files_[file];
            }
            if (read->tooLong) {
                Warn(WarningKind::FidoconfigBrokenLine, file, number, Message::FidoLineTooLong);
                continue;
            }
            // The view's find is inlined down to memchr; the string's is a library call.
            const std::size_t nul = std::string_view(line).find('\0');
            if (nul != std::string_view::npos) {
                line.resize(nul);
                if (!nulSeen)
                    Warn(WarningKind::FidoconfigBrokenLine, file, number, Message::FidoNul);
                nulSeen = true;
            }
            if (!ApplyLine(line, file, number)) return false;
        }
        if (reader.Failed()) {
            IncludeError error;
            error.kind = IncludeError::Kind::ReadFailed;
            error.status = reader.ReadStatus();
            return walk_.Fail(std::move(error));
        }
        if (budget.Exceeded()) {
            return FailInFile(ReadLimit::BytesRead, limits_.bytesRead,
                              reader.LineNumber() + (lineFeed ? 1 : 0));
        }
        return true;
    }

    // The next line with its continuation lines (" \" at the end joins the next one), or nothing
    // at the end of the file. A line longer than the limit is read to the end of its last
    // continuation, so that no piece of it is a line of its own, and comes back marked.
    static std::optional<LogicalLine> ReadLogicalLine(LineReader& reader, std::string& line,
                                                      std::string& piece) {
        line.clear();
        std::optional<LogicalLine> read;
        // The first piece goes into `line` itself: most lines are not continued.
        for (bool first = true;; first = false) {
            std::string& got = first ? line : piece;
            if (!reader.ReadLine(got)) break;
            if (first) read = LogicalLine{reader.LineNumber(), false, false};
            // The reader's only line feed is the line's last character.
            read->lineFeed = !got.empty() && got.back() == '\n';
            if (read->lineFeed) got.pop_back();
            // The tosser drops every carriage return, wherever it stands.
            if (std::string_view(got).find('\r') != std::string_view::npos)
                got.erase(std::remove(got.begin(), got.end(), '\r'), got.end());
            // The reader has passed over the rest of a longer line already; its end says
            // whether the next line continues it.
            const bool cut = reader.CutLength() > 0;
            const std::size_t joined = first ? line.size() : line.size() + piece.size();
            if (read->tooLong || cut || joined > kFidoLineLimit) {
                read->tooLong = true;
                if (!IsContinued(got, cut ? reader.CutEnd() : std::string_view())) break;
                continue;
            }
            if (!first) line += piece;
            if (!IsContinued(line, {})) break;
            line.pop_back();
        }
        return read;
    }

    // Whether the line, of which the reader passed over `cutEnd` at its end, ends in a blank
    // and a backslash; a tab does not count.
    static bool IsContinued(std::string_view text, std::string_view cutEnd) {
        const auto continues = [](char blank, char last) { return last == '\\' && blank == ' '; };
        const std::string_view end = cutEnd.empty() ? text : cutEnd;
        const std::size_t size = end.size();
        if (size >= 2) return continues(end[size - 2], end[size - 1]);
        // One character was passed over; the blank may be the last one read.
        return size == 1 && !cutEnd.empty() && !text.empty() && continues(text.back(), cutEnd[0]);
    }

    bool Active() const { return conditions_.empty() || conditions_.back().active; }

    // False once the read has failed: an include, or a limit.
    bool ApplyLine(std::string_view line, std::uint32_t file, std::int64_t number) {
        const std::string_view text = StripFidoComment(line, commentChar_);
        if (text.empty()) return true;
        WordCursor cursor{text};
        std::string_view keyword;
        TakeWord(cursor, kBlanks, keyword);
        // An area line, nearly every line of a large file, is no condition.
        const bool conditional = !IsKeyword(keyword, "echoarea") &&
                                 ApplyCondition(text, keyword, Rest(cursor), file, number);
        if (conditional || !Active()) return !walk_.Error();

        // The keyword is expanded with the rest of the line.
        const std::optional<std::string_view> expanded = Expand(text, file, number);
        if (!expanded) return false;
        if (StartsWithNoCase(*expanded, "include")) {
            const std::string name(TrimWord(expanded->substr(7), kBlanks));
            if (name.empty()) {
                Refuse(file, number, Message::FidoIncludeWithoutName);
                return true;
            }
            // A file still open is a loop, which the read's error tells.
            if (!included_.insert(name).second && !walk_.IsOpen(name))
                Refuse(file, number, Message::FidoIncludedTwice, {std::string(name)});
            return walk_.Include(name, number, "include", Lines{this});
        }
        cursor = WordCursor{*expanded};
        TakeWord(cursor, kBlanks, keyword);
        const std::string_view arguments = Rest(cursor);
        SplitWords(arguments, kBlanks, words_);

        if (IsKeyword(keyword, "echoarea")) {
            AddArea(FidoAreaKind::Echo, file, number);
        } else if (!keyword.empty() && !IsFidoKeyword(keyword)) {
            RefuseUnknown(keyword, file, number);
        } else if (IsKeyword(keyword, "localarea")) {
            AddArea(FidoAreaKind::Local, file, number);
        } else if (IsKeyword(keyword, "set")) {
            if (TabFollows(*expanded, keyword)) {
                Refuse(file, number, Message::FidoTabAfter, {"set"});
            } else if (!Set(text, arguments, file, number)) {
                return false;
            }
        } else if (IsKeyword(keyword, "address")) {
            if (areaSeen_) Refuse(file, number, Message::FidoAddressAfterArea);
            if (!words_.empty()) {
                config_.addresses_.emplace_back(words_[0]);
                addressesWithoutDomain_.emplace_back(WithoutDomain(words_[0]));
            }
        } else if (IsKeyword(keyword, "echoareadefaults")) {
            SetEchoAreaDefaults(file, number);
        } else if (IsKeyword(keyword, "areagroup")) {
            AddAreaGroup();
        } else if (IsKeyword(keyword, "areagroupdefaults")) {
            SetAreaGroupDefaults(file, number);
        } else if (IsKeyword(keyword, "commentchar")) {
            SetCommentChar(file, number);
        } else if (IsKeyword(keyword, "netmailarea") || IsKeyword(keyword, "netarea")) {
            areaSeen_ = true;
            if (!words_.empty()) netmailTags_.emplace_back(Unquoted(words_[0]));
        } else if (IsKeyword(keyword, "badarea") || IsKeyword(keyword, "dupearea")) {
            areaSeen_ = true;
        }
        return true;
    }

    // Whether a tab, not a blank, separates `keyword` at the start of `text` from the rest.
    static bool TabFollows(std::string_view text, std::string_view keyword) {
        return text.size() > keyword.size() && text[keyword.size()] == '\t';
    }

    // Handles the conditional keywords; false for any other keyword. A line that begins with
    // `else` or `endif` is one, whatever follows.
    bool ApplyCondition(std::string_view text, std::string_view keyword, std::string_view rest,
                        std::uint32_t file, std::int64_t number) {
        const bool isIf = IsKeyword(keyword, "if");
        const bool isIfdef = IsKeyword(keyword, "ifdef");
        const bool isIfndef = IsKeyword(keyword, "ifndef");
        const bool isElseif = IsKeyword(keyword, "elseif") || IsKeyword(keyword, "elif");
        if ((isIf || isIfdef || isIfndef || isElseif) && TabFollows(text, keyword)) {
            Refuse(file, number, Message::FidoTabAfter, {std::string(keyword)});
            return true;
        }
        if (isIf || isIfdef || isIfndef) {
            const bool parentActive = Active();
            const bool value = parentActive && (isIf ? Evaluate(rest, file, number)
                                                     : Defined(rest, file, number) == isIfdef);
            conditions_.push_back(ConditionFrame{parentActive, value, value, false, file, number});
            return true;
        }
        const bool isEndif = !isElseif && StartsWithNoCase(text, "endif");
        const bool isElse = !isElseif && !isEndif && StartsWithNoCase(text, "else");
        if (!isElseif && !isElse && !isEndif) return false;
        const std::string_view name = isEndif ? "endif" : isElse ? "else" : keyword;
        if (conditions_.empty()) {
            Warn(WarningKind::FidoconfigCondition, file, number, Message::FidoWithoutIf,
                 {std::string(name)});
            return true;
        }
        ConditionFrame& frame = conditions_.back();
        if (!isEndif && frame.elseSeen)
            Refuse(file, number, Message::FidoAfterElse, {std::string(name)});
        if (isEndif) {
            conditions_.pop_back();
        } else if (!frame.parentActive || frame.taken) {
            frame.active = false;
        } else {
            frame.active = isElse || Evaluate(rest, file, number);
            frame.taken = frame.active;
        }
        if (isElse) frame.elseSeen = true;
        return true;
    }

    bool Evaluate(std::string_view rest, std::uint32_t file, std::int64_t number) {
        const std::optional<std::string_view> expression = Expand(rest, file, number);
        if (!expression) return false;
        const FidoCondition condition = EvaluateFidoCondition(*expression);
        if (!condition.readable) {
            Warn(WarningKind::FidoconfigCondition, file, number, Message::FidoConditionUnread);
        }
        if (condition.usesPatterns) {
            Warn(WarningKind::FidoconfigInvertedMatch, file, number, Message::FidoInverted);
        }
        return condition.value;
    }

    bool Defined(std::string_view rest, std::uint32_t file, std::int64_t number) {
        // The whole rest of the line is the name.
        const std::optional<std::string_view> name = Expand(rest, file, number);
        if (!name) return false;
        const std::string_view trimmed = TrimWord(*name, kBlanks);
        return !trimmed.empty() && Lookup(trimmed).has_value();
    }

    // `text` with its variables expanded, pointing into `text` or into a buffer that the next
    // expansion reuses; nothing when the result passes a limit, with `error_` set.
    std::optional<std::string_view> Expand(std::string_view text, std::uint32_t file,
                                           std::int64_t number) {
        const std::size_t first = FindFidoExpansion(text);
        if (first == std::string_view::npos) return text;
        std::string& buffer = expanded_;
        buffer.clear();
        const FidoExpansion expansion =
            ExpandFidoVariables(text, first, lookup_, limits_.expandedLine, buffer);
        if (expansion.commandDropped) {
            Warn(WarningKind::FidoconfigCommand, file, number, Message::FidoCommand);
        }
        if (expansion.tooLong) {
            FailInFile(ReadLimit::ExpandedLine, limits_.expandedLine, number);
            return std::nullopt;
        }
        // Short lines that name a long variable again and again would each pass the line limit.
        expandedBytes_ += buffer.size();
        if (expandedBytes_ > limits_.expanded) {
            FailInFile(ReadLimit::Expanded, limits_.expanded, number);
            return std::nullopt;
        }
        return std::string_view(buffer);
    }

    std::optional<std::string_view> Lookup(std::string_view name) {
        // The characters that would otherwise start a variable, a command, a quote or a comment
        // stand for themselves: the name is the value.
        if (name.size() == 1 && (name[0] == '[' || name[0] == '`' || name[0] == '"' ||
                                 name[0] == '\'' || name[0] == commentChar_)) {
            return name;
        }
        if (lastFound_ && name == lastName_) return *lastFound_;
        const auto found = variables_.find(UpperCased(name));
        if (found != variables_.end()) {
            lastName_ = name;
            lastFound_ = found->second;
            return lastFound_;
        }
        if (!options_.environment) return std::nullopt;
        std::optional<std::string> value = options_.environment(name);
        if (!value) return std::nullopt;
        environmentValue_ = std::move(*value);
        return std::string_view(environmentValue_);
    }

    // `set name=value`; the value was expanded with the line, so a name in its own value gets
    // the value it had before. False when the variables would pass their limit.
    bool Set(std::string_view raw, std::string_view expanded, std::uint32_t file,
             std::int64_t number) {
        const std::size_t equals = expanded.find('=');
        if (equals == std::string_view::npos) {
            Refuse(file, number, Message::FidoSetWithoutEquals);
            return true;
        }
        const std::string_view name = TrimWord(expanded.substr(0, equals), kBlanks);
        if (name.empty()) return true;
        const std::string_view value = SetValue(expanded.substr(equals + 1));
        const std::size_t rawEquals = raw.find('=');
        if (rawEquals != std::string_view::npos && NamesVariable(raw.substr(rawEquals + 1), name)) {
            Warn(WarningKind::FidoconfigSelfReference, file, number, Message::FidoSelfReference,
                 {std::string(name)});
        }
        lastFound_.reset();
        if (value.empty()) {
            Remove(UpperCased(name));
            return true;
        }
        if (!Assign(UpperCased(name), value)) {
            return FailInFile(ReadLimit::Variables, limits_.variables, number);
        }
        return true;
    }

    // A value that starts with a quote ends before the next quote without a backslash before it,
    // or at the line end; what follows that quote is dropped.
    static std::string_view SetValue(std::string_view text) {
        text = TrimWord(text, kBlanks);
        if (text.empty() || text[0] != '"') return text;
        std::size_t close = text.find('"', 1);
        while (close != std::string_view::npos && text[close - 1] == '\\')
            close = text.find('"', close + 1);
        return text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    }

    void Remove(const std::string& name) {
        const auto found = variables_.find(name);
        if (found == variables_.end()) return;
        variablesSize_ -= name.size() + found->second.size();
        variables_.erase(found);
    }

    // Copies of one large variable would otherwise fill the memory line by line.
    bool Assign(std::string name, std::string_view value) {
        const auto found = variables_.find(name);
        const std::size_t old = found == variables_.end() ? 0 : name.size() + found->second.size();
        const std::size_t size = variablesSize_ - old + name.size() + value.size();
        if (size > limits_.variables) return false;
        variablesSize_ = size;
        variables_[std::move(name)] = value;
        return true;
    }

    void SetEchoAreaDefaults(std::uint32_t file, std::int64_t number) {
        defaultsSeen_ = true;
        echoDefaults_ = AreaOptions{};
        if (words_.empty() || IsKeyword(words_[0], "off")) return;
        ReadOptions(0, true, echoDefaults_, file, number);
        KeepOptions(echoDefaults_);
    }

    // AreaGroup GROUP PATTERNS: until an AreaGroupDefaults line, the group's defaults are a copy
    // of the EchoAreaDefaults now.
    void AddAreaGroup() {
        if (words_.empty()) return;
        std::string group = UpperCased(words_[0]);
        groupDefaults_.try_emplace(group, GroupDefaults{echoDefaults_, std::nullopt});
        // Commas separate the patterns as blanks do.
        for (std::size_t i = 1; i < words_.size(); ++i) {
            std::string_view word = words_[i];
            while (!word.empty()) {
                const std::size_t comma = word.find(',');
                const std::string_view pattern = word.substr(0, comma);
                if (!pattern.empty())
                    groupPatterns_.push_back(GroupPattern{group, std::string(pattern)});
                word =
                    comma == std::string_view::npos ? std::string_view() : word.substr(comma + 1);
            }
        }
    }

    // The EchoAreaDefaults in force at this line are copied, base type included, not those at
    // the group's AreaGroup line.
    void SetAreaGroupDefaults(std::uint32_t file, std::int64_t number) {
        if (words_.empty()) return;
        GroupDefaults& group = groupDefaults_[UpperCased(words_[0])];
        group.options = echoDefaults_;
        group.defaultsSeen = defaultsSeen_;
        ReadOptions(1, true, group.options, file, number);
        KeepOptions(group.options);
    }

    void SetCommentChar(std::uint32_t file, std::int64_t number) {
        if (words_.empty()) return;
        const char wanted = words_[0][0];
        if (std::string_view("!#$%;").find(wanted) != std::string_view::npos) {
            commentChar_ = wanted;
            return;
        }
        Warn(WarningKind::FidoconfigCommentChar, file, number, Message::FidoCommentChar,
             {std::string(words_[0]), std::string(1, commentChar_)});
    }

    // The options of the line being applied from word `first` on, with what the tosser refuses.
    void ReadOptions(std::size_t first, bool defaults, AreaOptions& options, std::uint32_t file,
                     std::int64_t number) {
        refusal_.message.reset();
        refusal_.values.clear();
        ParseAreaOptions(words_, first, defaults, options, description_, refusal_);
        if (refusal_.message) {
            Refuse(file, number, *refusal_.message, refusal_.values);
        } else if (options.address && !IsAddress(*options.address)) {
            Refuse(file, number, Message::FidoAddressNotOfFile, {std::string(*options.address)});
        }
    }

    bool IsAddress(std::string_view address) const {
        const std::string_view wanted = WithoutDomain(address);
        return std::any_of(
            addressesWithoutDomain_.begin(), addressesWithoutDomain_.end(),
            [wanted](const std::string& known) { return EqualsNoCase(known, wanted); });
    }

    // Defaults outlive the line they were read from.
    void KeepOptions(AreaOptions& options) {
        options.baseName = config_.Keep(options.baseName);
        for (std::optional<std::string_view>* text :
             {&options.address, &options.group, &options.description}) {
            if (*text) *text = config_.Keep(**text);
        }
    }

    // An area's own text is kept; one from the defaults is kept already.
    std::string_view OwnOr(const std::optional<std::string_view>& own,
                           const std::optional<std::string_view>& fromDefaults) {
        if (own) return KeepOfArea(*own);
        return fromDefaults.value_or(std::string_view());
    }

    std::optional<std::string_view> OwnOrDescription(
        const std::optional<std::string_view>& own,
        const std::optional<std::string_view>& fromDefaults) {
        if (own) return KeepOfArea(*own);
        return fromDefaults;
    }

    // The area's texts point into one kept copy of its words, from the tag to the last, rather
    // than into a copy each: one copy per area line instead of five.
    void KeepAreaWords() {
        const char* const begin = words_.front().data();
        const char* const end = words_.back().data() + words_.back().size();
        areaWords_ = {begin, static_cast<std::size_t>(end - begin)};
        keptAreaWords_ = config_.Keep(areaWords_);
    }

    // `text` in the kept copy of the area's words where it lies among them, else a copy.
    std::string_view KeepOfArea(std::string_view text) {
        const std::less_equal<const char*> notAfter;
        if (notAfter(areaWords_.data(), text.data()) &&
            notAfter(text.data() + text.size(), areaWords_.data() + areaWords_.size())) {
            return keptAreaWords_.substr(static_cast<std::size_t>(text.data() - areaWords_.data()),
                                         text.size());
        }
        return config_.Keep(text);
    }

    void AddArea(FidoAreaKind kind, std::uint32_t file, std::int64_t number) {
        // `""` leaves as little of a tag as no word does.
        if (words_.empty() || Unquoted(words_[0]).empty()) {
            Warn(WarningKind::FidoconfigBrokenLine, file, number, Message::FidoNoTag);
            return;
        }
        areaSeen_ = true;
        KeepAreaWords();
        FidoArea& area = config_.areas_.emplace_back();
        area.position = static_cast<std::uint32_t>(config_.areas_.size() - 1);
        area.kind = kind;
        area.tag = KeepOfArea(Unquoted(words_[0]));
        area.file = file;
        area.line = number;
        AreaOptions own;
        std::size_t first = 1;
        if (words_.size() > 1 && words_[1][0] != '-') {
            if (IsKeyword(words_[1], "passthrough")) {
                own.passthrough = true;
            } else {
                area.path = KeepOfArea(words_[1]);
                area.pathHasSeparator = area.path.find(separator_) != std::string_view::npos;
                if (!area.pathHasSeparator) {
                    Refuse(file, number, Message::FidoPathWithout,
                           {std::string(area.path), std::string(1, separator_)});
                }
            }
            first = 2;
        }
        ReadOptions(first, false, own, file, number);

        if (kind == FidoAreaKind::Local) {
            // Of the defaults only the description reaches a local area.
            area.passthrough = own.passthrough;
            area.base = own.base.value_or(FidoMessageBase::Squish);
            area.baseName = KeepOfArea(own.baseName);
            area.address = OwnOr(own.address, std::nullopt);
            area.group = OwnOr(own.group, std::nullopt);
            area.description = OwnOrDescription(own.description, echoDefaults_.description);
            area.renumMax = own.renumMax.value_or(0);
            area.renumDays = own.renumDays.value_or(0);
            return;
        }
        // An area that an AreaGroup pattern names takes its group's defaults instead, all but
        // the description; its own -g pulls in none.
        const AreaOptions* defaults = &echoDefaults_;
        bool defaultsSeen = defaultsSeen_;
        if (const GroupPattern* pattern = GroupOf(area.tag)) {
            const GroupDefaults& group = groupDefaults_.find(pattern->group)->second;
            defaults = &group.options;
            defaultsSeen = group.defaultsSeen.value_or(defaultsSeen_);
        }
        area.group = OwnOr(own.group, defaults->group);
        area.passthrough = own.passthrough || defaults->passthrough;
        const AreaOptions& baseFrom = own.base ? own : *defaults;
        area.base =
            baseFrom.base.value_or(defaultsSeen ? FidoMessageBase::Msg : FidoMessageBase::Squish);
        area.baseName = &baseFrom == &own ? KeepOfArea(own.baseName) : baseFrom.baseName;
        area.address = OwnOr(own.address, defaults->address);
        area.description = OwnOrDescription(own.description, echoDefaults_.description);
        area.renumMax = own.renumMax.value_or(defaults->renumMax.value_or(0));
        area.renumDays = own.renumDays.value_or(defaults->renumDays.value_or(0));
    }

    const GroupPattern* GroupOf(std::string_view tag) const {
        for (const GroupPattern& pattern : groupPatterns_) {
            if (FidoWildcardMatch(tag, pattern.pattern)) return &pattern;
        }
        return nullptr;
    }

    void IndexTags() {
        config_.tags_ = TagTable(config_.areas_.size());
        for (std::size_t position = 0; position < config_.areas_.size(); ++position) {
            const FidoArea& area = config_.areas_[position];
            const auto isTag = [this, &area](std::size_t at) {
                return config_.IsTag(at, area.tag);
            };
            if (config_.tags_.Add(area.tag, position, isTag) == position) continue;
            config_.areas_[position].repeated = true;
            Warn(WarningKind::FidoconfigDuplicateTag, area.file, area.line, Message::FidoAreaTwice,
                 {std::string(area.tag)});
            config_.warnings_.back().subject = area.tag;
        }
        for (const std::string& tag : netmailTags_) {
            const FidoArea* area = config_.Find(tag);
            if (area == nullptr || area->kind != FidoAreaKind::Echo) continue;
            Warn(WarningKind::FidoconfigRefused, area->file, area->line,
                 Message::FidoEchoAreaNetmailTag, {std::string(area->tag)});
        }
    }

    // A first word the tosser does not know, with the keyword it most likely is.
    void RefuseUnknown(std::string_view keyword, std::uint32_t file, std::int64_t number) {
        const std::optional<std::string> meant = MeantFidoKeyword(keyword);
        if (meant) {
            Refuse(file, number, Message::FidoMeant, {std::string(keyword), *meant});
        } else {
            Refuse(file, number, Message::FidoUnknownKeyword, {std::string(keyword)});
        }
    }

    // What the tosser would refuse the whole file for, once per line.
    void Refuse(std::uint32_t file, std::int64_t number, Message what,
                std::vector<std::string> values = {}) {
        if (file == refusedFile_ && number == refusedLine_) return;
        refusedFile_ = file;
        refusedLine_ = number;
        Warn(WarningKind::FidoconfigRefused, file, number, what, std::move(values));
    }

    void Warn(WarningKind kind, std::uint32_t file, std::int64_t number, Message what,
              std::vector<std::string> values = {}) {
        Warning& warning = config_.warnings_.emplace_back(
            Warning::SaidAtLine(kind, what, std::move(values), std::string_view(), number));
        warning.file = config_.files_[file];
    }

    const FidoconfigOptions& options_;
    const FidoconfigLimits& limits_;
    char separator_;
    FidoVariableLookup lookup_;
    Fidoconfig config_;
    IncludeWalk walk_;

    std::uint64_t bytesLeft_ = 0;    // of the budget of all files
    std::size_t variablesSize_ = 0;  // of the names and values in `variables_`
    std::uint64_t expandedBytes_ = 0;
    char commentChar_ = '#';
    std::unordered_map<std::string, std::string> variables_;  // by upper-cased name
    std::string environmentValue_;
    // The variable found last, by its name as written: the area lines name the same one line
    // after line. A `set` forgets it, as it may change the value this points to.
    std::string lastName_;
    std::optional<std::string_view> lastFound_;
    std::vector<ConditionFrame> conditions_;
    bool defaultsSeen_ = false;  // an `EchoAreaDefaults` line, even `OFF`, has been read
    AreaOptions echoDefaults_;
    std::vector<GroupPattern> groupPatterns_;
    struct GroupDefaults {
        AreaOptions options;  // the EchoAreaDefaults copied, with the AreaGroupDefaults words
        // defaultsSeen_ at the AreaGroupDefaults line; without one, the area's own line counts
        std::optional<bool> defaultsSeen;
    };
    std::unordered_map<std::string, GroupDefaults> groupDefaults_;  // by upper-cased group
    std::unordered_set<std::string> included_;                      // the names every include gave
    std::vector<std::string> netmailTags_;
    std::vector<std::string> addressesWithoutDomain_;  // of the `Address` lines, for `-a`
    bool areaSeen_ = false;                            // an area line of any kind has been read
    Refusal refusal_;  // the option words' refusal of the line being applied
    std::uint32_t refusedFile_ = 0;
    std::int64_t refusedLine_ = 0;         // with refusedFile_, the place warned of last
    std::string expanded_;                 // the line being applied, expanded
    std::string description_;              // the quoted description of that line, rebuilt
    std::string_view areaWords_;           // of the area line being applied, tag to last word
    std::string_view keptAreaWords_;       // their kept copy
    std::vector<std::string_view> words_;  // of the line being applied
};

FidoconfigResult Fidoconfig::Read(const std::string& mainFile, const FileOpener& opener,
                                  const FidoconfigOptions& options) {
    return FidoconfigReader(opener, options).Read(mainFile);
}

const FidoArea* Fidoconfig::Find(std::string_view tag) const {
    const std::size_t position =
        tags_.Find(tag, [this, tag](std::size_t at) { return IsTag(at, tag); });
    return position == TagTable::kNone ? nullptr : &areas_[position];
}

TosserEntry Fidoconfig::Place(const FidoArea& area) const {
    TosserEntry entry;
    entry.tag = area.tag;
    entry.file = FileName(area.file);
    entry.line = area.line;
    entry.position = area.position;
    entry.keyword = area.kind == FidoAreaKind::Local ? "LocalArea" : "EchoArea";
    entry.passthroughWords = "passthrough";
    return entry;
}

std::optional<TosserEntry> Fidoconfig::Find(std::string_view tag,
                                            const AddressTable& addresses) const {
    const FidoArea* area = Find(tag);
    if (area == nullptr) return std::nullopt;
    return EntryOf(*area, addresses);
}

TosserEntry Fidoconfig::EntryOf(const FidoArea& area, const AddressTable& addresses) const {
    TosserEntry entry = Place(area);
    entry.passthrough = area.passthrough;
    entry.baseName = area.baseName;
    entry.renumMax = area.renumMax;
    entry.renumDays = area.renumDays;
    switch (area.base) {
        case FidoMessageBase::Squish:
            entry.base = MessageBase::Squish;
            break;
        case FidoMessageBase::Msg:
            entry.base = MessageBase::Msg;
            break;
        case FidoMessageBase::Jam:
            entry.base = MessageBase::Jam;
            entry.notes |= kNoteJam;
            break;
        case FidoMessageBase::Other:
            entry.base = MessageBase::Unknown;
            entry.notes |= kNoteUnknownBase;
            break;
    }
    // Without the separator the tosser refuses the path; a passthrough area needs none.
    if (area.pathHasSeparator && !area.passthrough) {
        entry.path = area.path;
    } else if (!area.passthrough) {
        entry.notes |= kNotePathWithoutSeparator;
    }
    const std::string_view address = AddressOf(area);
    if (address.empty()) {
        entry.notes |= kNoteNoAddress;
        return entry;
    }
    const AddressLookup found = addresses.Lookup(address);
    entry.addressIndex = found.index;
    entry.unlistedAddress = found.unlisted;
    if (found.unlisted) entry.notes |= kNoteUnlistedAddress;
    return entry;
}

std::optional<TosserEntry> Fidoconfig::FirstOfTag(std::size_t position) const {
    const FidoArea& area = areas_[position];
    if (Find(area.tag) != &area) return std::nullopt;
    return Place(area);
}

Warning Fidoconfig::NoteWarning(const TosserEntry& entry, EntryNote note,
                                std::string_view /*areaTag*/, const AddressTable& addresses) const {
    const FidoArea& area = areas_[entry.position];
    switch (note) {
        case kNoteJam:
            return FidoJamWarning(*this, area);
        case kNoteUnknownBase:
            return FidoUnknownBaseWarning(*this, area);
        case kNotePathWithoutSeparator:
            return FidoPathWithoutSeparatorWarning(*this, area, pathSeparator_);
        case kNoteNoAddress:
            return FidoNoAddressWarning(*this, area);
        case kNoteUnlistedAddress:
        case kNotePathWithTab:
            break;
    }
    return FidoAddressNotListedWarning(*this, area, entry.unlistedAddress.value_or(""),
                                       addresses.File());
}

std::vector<MisreadLine> Fidoconfig::MisreadLines(const AddressTable& /*addresses*/) const {
    return {};
}

std::string_view Fidoconfig::AddressOf(const FidoArea& area) const {
    if (!area.address.empty()) return area.address;
    return addresses_.empty() ? std::string_view() : std::string_view(addresses_.front());
}

Warning FidoNoAddressWarning(const Fidoconfig& config, const FidoArea& area) {
    return AreaLookupWarning(WarningKind::AddressNotListed, config, area, Message::FidoNoAddress);
}

std::string_view Fidoconfig::Keep(std::string_view text) {
    return texts_.Keep(text);
}

Warning FidoPathWithoutSeparatorWarning(const Fidoconfig& config, const FidoArea& area,
                                        char pathSeparator) {
    return AreaLookupWarning(WarningKind::FidoconfigNoPath, config, area,
                             Message::FidoPathWithoutSeparator,
                             std::string_view(&pathSeparator, 1));
}

Warning FidoJamWarning(const Fidoconfig& config, const FidoArea& area) {
    return AreaLookupWarning(WarningKind::FidoconfigJam, config, area, Message::FidoJam);
}

Warning FidoUnknownBaseWarning(const Fidoconfig& config, const FidoArea& area) {
    return AreaLookupWarning(WarningKind::FidoconfigUnknownBase, config, area,
                             Message::FidoUnknownBase, area.baseName);
}

Warning FidoAddressNotListedWarning(const Fidoconfig& config, const FidoArea& area,
                                    std::string_view address, std::string_view addressFile) {
    return AreaLookupWarning(WarningKind::AddressNotListed, config, area,
                             Message::FidoAddressNotListed, address, addressFile);
}

}  // namespace tarnvex
