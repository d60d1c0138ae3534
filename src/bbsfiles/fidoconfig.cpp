#include "bbsfiles/fidoconfig.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <streambuf>
#include <utility>

#include "bbsfiles/fidoconfig_syntax.h"
#include "common/line_reader.h"

namespace tarnvex {
namespace {

// Reader warnings; the console puts "<file> Zeile <n>: " before them.
constexpr std::string_view kWarningTooLong = "Zeile zu lang - uebergangen !";
constexpr std::string_view kWarningNul = "NUL-Byte - Zeile dort abgeschnitten !";
constexpr std::string_view kWarningNoTag = "Area-Zeile ohne Tag - uebergangen !";
constexpr std::string_view kWarningCommand = "Befehl in ` ` nicht ausgefuehrt, leer eingesetzt !";
constexpr std::string_view kWarningUnreadable = "Bedingung ohne ==, !=, =~ oder !~ - falsch !";
constexpr std::string_view kWarningWithoutIf = " ohne if - uebergangen !";  // behind the keyword
constexpr std::string_view kWarningWithoutEndif = "if ohne endif !";
constexpr std::string_view kWarningInverted = "=~ und !~ wie im Tosser, umgekehrt zum Handbuch !";

// What the options of one area line, an `EchoAreaDefaults` or an `AreaGroupDefaults` say. The
// texts point into the line, or for defaults into the Fidoconfig.
struct AreaOptions {
    std::optional<FidoMessageBase> base;
    std::string_view baseName;  // for FidoMessageBase::Other
    bool passthrough = false;
    std::optional<std::string_view> address;
    std::optional<std::string_view> group;
    std::optional<std::string_view> description;
};

enum class OptionKind : std::uint8_t { Other, Pass, WithArgument };

// `-pass`, or one of the options behind the path that take an argument (which is never a path
// or a link): -a -b -d -g -p -lr -lw -$m -dupecheck -dupehistory -scan -toonew -tooold. By
// length first, since every option word of every area line comes here.
OptionKind ClassifyOption(std::string_view word) {
    const auto argumentIf = [](bool takes) {
        return takes ? OptionKind::WithArgument : OptionKind::Other;
    };
    switch (word.size()) {
        case 2:
            switch (ToUpperAscii(word[1])) {
                case 'A':
                case 'B':
                case 'D':
                case 'G':
                case 'P':
                    return OptionKind::WithArgument;
                default:
                    return OptionKind::Other;
            }
        case 3:
            return argumentIf(EqualsNoCase(word, "-lr") || EqualsNoCase(word, "-lw") ||
                              EqualsNoCase(word, "-$m"));
        case 5:
            if (EqualsNoCase(word, "-pass")) return OptionKind::Pass;
            return argumentIf(EqualsNoCase(word, "-scan"));
        case 7:
            return argumentIf(EqualsNoCase(word, "-toonew") || EqualsNoCase(word, "-tooold"));
        case 10:
            return argumentIf(EqualsNoCase(word, "-dupecheck"));
        case 12:
            return argumentIf(EqualsNoCase(word, "-dupehistory"));
        default:
            return OptionKind::Other;
    }
}

FidoMessageBase BaseNamed(std::string_view name) {
    if (EqualsNoCase(name, "squish")) return FidoMessageBase::Squish;
    if (EqualsNoCase(name, "msg")) return FidoMessageBase::Msg;
    if (EqualsNoCase(name, "jam")) return FidoMessageBase::Jam;
    return FidoMessageBase::Other;
}

// Reads the options from `first` on; words that do not start with "-" are links. A quoted
// description is rebuilt in `description`, which the result may then point into.
void ParseAreaOptions(const std::vector<std::string_view>& words, std::size_t first,
                      AreaOptions& options, std::string& description) {
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word[0] != '-') continue;
        const OptionKind kind = ClassifyOption(word);
        if (kind == OptionKind::Pass) {
            options.passthrough = true;
        } else if (kind == OptionKind::WithArgument) {
            if (i + 1 == words.size()) break;
            const std::string_view argument = words[++i];
            switch (ToUpperAscii(word[1])) {
                case 'A':
                    options.address.emplace(argument);
                    break;
                case 'B':
                    options.base = BaseNamed(argument);
                    options.baseName = argument;
                    break;
                case 'G':
                    options.group.emplace(argument);
                    break;
                case 'D':
                    if (word.size() == 2) {
                        i = TakeFidoDescription(words, i, description,
                                                options.description.emplace());
                    }
                    break;
                default:
                    break;
            }
        } else if (StartsWithNoCase(word, "-sb") && word.find('(') != std::string_view::npos) {
            // An address list in parentheses may hold blanks.
            while (words[i].find(')') == std::string_view::npos && i + 1 < words.size())
                ++i;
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

std::string DirectoryOf(const std::string& path, char separator) {
    const char separators[] = {'/', separator, '\0'};
    const std::size_t last = path.find_last_of(separators);
    if (last == std::string::npos) return ".";
    return path.substr(0, last == 0 ? 1 : last);
}

bool IsKeyword(std::string_view word, std::string_view keyword) {
    return EqualsNoCase(word, keyword);
}

// `pattern` holds the tag, and a value where it has a second "{}".
Warning AreaLookupWarning(WarningKind kind, const Fidoconfig& config, const FidoArea& area,
                          std::string_view pattern, std::string_view value = {}) {
    std::string text = Filled(pattern, {area.tag, value});
    Warning warning = Warning::AtLine(kind, std::move(text), area.tag, area.line);
    warning.file = config.FileName(area.file);
    return warning;
}

// Passes reads through to a file's buffer while the run's budget of bytes lasts, so that no file
// (a device that never ends, includes that double) is read past it.
class BudgetBuffer : public std::streambuf {
  public:
    BudgetBuffer(std::streambuf& file, std::uint64_t& left) : file_(file), left_(left) {}

    // True once more was there to read than the budget allowed.
    bool Exceeded() const { return exceeded_; }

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
    std::uint64_t& left_;
    char one_ = 0;
    bool exceeded_ = false;
};

}  // namespace

// One read of a fidoconfig: the state the tosser keeps from line to line and across includes.
class FidoconfigReader {
  public:
    FidoconfigReader(const FidoOpener& opener, const FidoconfigOptions& options)
        : opener_(opener), options_(options), limits_(options.limits) {
        separator_ = options.pathSeparator;
        config_.pathSeparator_ = options.pathSeparator;
        bytesLeft_ = limits_.bytesRead;
        lookup_ = [this](std::string_view name) { return Lookup(name); };
    }

    FidoconfigResult Read(const std::string& mainFile) {
        Assign("MODULE", options_.module);
        Assign("OS", options_.os);
        Assign("CONFIGDIR", DirectoryOf(mainFile, separator_));
        if (!ReadFile(mainFile, 0, 0)) return std::move(*error_);
        for (const ConditionFrame& frame : conditions_)
            Warn(WarningKind::FidoconfigCondition, frame.file, frame.line, kWarningWithoutEndif);
        IndexTags();
        return std::move(config_);
    }

  private:
    struct ConditionFrame {
        bool parentActive;
        bool active;
        bool taken;  // a branch of this `if` has been active
        std::uint32_t file;
        std::int64_t line;
    };
    struct LogicalLine {
        std::int64_t number;  // of its first line
        bool tooLong;
        bool lineFeed;  // its last line ended with one; only the last line of a file may not
    };
    struct GroupPattern {
        std::string_view group;  // kept in the Fidoconfig, as its areas point to it
        std::string pattern;
    };

    struct OpenFile {
        std::uint32_t file;
        std::int64_t includedAt;  // the line of the include in the file before; 0 for the main
    };

    // Ends the read with `error` about `name`, where `included`, at `line` of the file `from`. The
    // warnings go along for the run to tell first; their file names point into the files. False,
    // for the callers to return.
    bool Fail(FidoconfigError error, std::string name, bool included, std::uint32_t from,
              std::int64_t line) {
        error.file = std::move(name);
        if (included) {
            error.includedFrom = config_.files_[from];
            error.line = line;
        }
        error.warnings = std::move(config_.warnings_);
        error.files = std::move(config_.files_);
        error_ = std::move(error);
        return false;
    }

    static FidoconfigError OverLimit(FidoLimit limit, std::uint64_t value, std::int64_t line) {
        FidoconfigError error;
        error.kind = FidoconfigError::Kind::OverLimit;
        error.limit = limit;
        error.limitValue = value;
        error.lineInFile = line;
        return error;
    }

    // A limit passed at line `number` of the file being read.
    bool FailInFile(FidoLimit limit, std::uint64_t value, std::int64_t number) {
        const OpenFile current = open_.back();
        const bool included = open_.size() >= 2;
        return Fail(OverLimit(limit, value, number), config_.files_[current.file], included,
                    included ? open_[open_.size() - 2].file : 0, current.includedAt);
    }

    // Reads `name` through the opener; false once the read has failed, with `error_` set.
    bool ReadFile(const std::string& name, std::uint32_t from, std::int64_t fromLine) {
        const bool included = !open_.empty();
        const auto fail = [&](FidoconfigError error) {
            return Fail(std::move(error), name, included, from, fromLine);
        };
        const auto again = std::find_if(open_.begin(), open_.end(), [&](const OpenFile& open) {
            return config_.files_[open.file] == name;
        });
        const bool loop = again != open_.end();
        if (loop || open_.size() >= limits_.includeDepth) {
            FidoconfigError error;
            error.kind = loop ? FidoconfigError::Kind::Loop : FidoconfigError::Kind::TooDeep;
            for (auto open = loop ? again : open_.begin(); open != open_.end(); ++open)
                error.chain.push_back(config_.files_[open->file]);
            error.chain.push_back(name);
            return fail(std::move(error));
        }
        if (filesRead_ >= limits_.filesRead)
            return fail(OverLimit(FidoLimit::FilesRead, limits_.filesRead, 0));
        FidoOpened opened = opener_(name);
        if (!opened.stream) {
            FidoconfigError error;
            error.reason = std::move(opened.reason);
            return fail(std::move(error));
        }
        ++filesRead_;

        const auto file = static_cast<std::uint32_t>(config_.files_.size());
        config_.files_.push_back(name);
        open_.push_back(OpenFile{file, fromLine});
        BudgetBuffer budget(*opened.stream->rdbuf(), bytesLeft_);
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
                return FailInFile(FidoLimit::BytesRead, limits_.bytesRead, number);
            }
            if (number == 1 && reader.SkippedByteOrderMark()) {
                Warning& warning = config_.warnings_.emplace_back(ByteOrderMarkWarning());
                warning.file = config_.files_[file];
            }
            if (read->tooLong) {
                Warn(WarningKind::FidoconfigBrokenLine, file, number, kWarningTooLong);
                continue;
            }
            // The view's find is inlined down to memchr; the string's is a library call.
            const std::size_t nul = std::string_view(line).find('\0');
            if (nul != std::string_view::npos) {
                line.resize(nul);
                if (!nulSeen) Warn(WarningKind::FidoconfigBrokenLine, file, number, kWarningNul);
                nulSeen = true;
            }
            if (!ApplyLine(line, file, number)) return false;
        }
        if (reader.Failed()) {
            FidoconfigError error;
            error.kind = FidoconfigError::Kind::ReadFailed;
            error.readError = reader.ReadError();
            return fail(std::move(error));
        }
        if (budget.Exceeded()) {
            return FailInFile(FidoLimit::BytesRead, limits_.bytesRead,
                              reader.LineNumber() + (lineFeed ? 1 : 0));
        }
        open_.pop_back();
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
    // and a backslash.
    static bool IsContinued(std::string_view text, std::string_view cutEnd) {
        const auto continues = [](char blank, char last) {
            return last == '\\' && (blank == ' ' || blank == '\t');
        };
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
        const std::string_view rest = Rest(cursor);
        if (ApplyCondition(keyword, rest, file, number) || !Active()) return !error_;

        const std::optional<std::string_view> arguments = Expand(rest, file, number);
        if (!arguments) return false;
        SplitWords(*arguments, kBlanks, words_);

        if (IsKeyword(keyword, "echoarea")) {
            AddArea(FidoAreaKind::Echo, file, number);
        } else if (IsKeyword(keyword, "localarea")) {
            AddArea(FidoAreaKind::Local, file, number);
        } else if (IsKeyword(keyword, "include")) {
            if (!words_.empty() && !ReadFile(std::string(words_[0]), file, number)) return false;
        } else if (IsKeyword(keyword, "set")) {
            if (!Set(rest, *arguments, file, number)) return false;
        } else if (IsKeyword(keyword, "address")) {
            if (!words_.empty()) config_.addresses_.emplace_back(words_[0]);
        } else if (IsKeyword(keyword, "echoareadefaults")) {
            SetEchoAreaDefaults();
        } else if (IsKeyword(keyword, "areagroup")) {
            for (std::size_t i = 1; i < words_.size(); ++i)
                groupPatterns_.push_back(
                    GroupPattern{config_.Keep(words_[0]), std::string(words_[i])});
        } else if (IsKeyword(keyword, "areagroupdefaults")) {
            if (words_.empty()) return true;
            AreaOptions& options = groupDefaults_[UpperCased(words_[0])];
            options = AreaOptions{};
            ParseAreaOptions(words_, 1, options, description_);
            KeepOptions(options);
        } else if (IsKeyword(keyword, "commentchar")) {
            if (!words_.empty() && words_[0].size() == 1) commentChar_ = words_[0][0];
        }
        return true;
    }

    // Handles the conditional keywords; false for any other keyword.
    bool ApplyCondition(std::string_view keyword, std::string_view rest, std::uint32_t file,
                        std::int64_t number) {
        if (keyword.size() > 6) return false;  // longer than "elseif": spares every area line
        const bool isIf = IsKeyword(keyword, "if");
        const bool isIfdef = IsKeyword(keyword, "ifdef");
        const bool isIfndef = IsKeyword(keyword, "ifndef");
        if (isIf || isIfdef || isIfndef) {
            const bool parentActive = Active();
            const bool value = parentActive && (isIf ? Evaluate(rest, file, number)
                                                     : Defined(rest, file, number) == isIfdef);
            conditions_.push_back(ConditionFrame{parentActive, value, value, file, number});
            return true;
        }
        const bool isElseif = IsKeyword(keyword, "elseif") || IsKeyword(keyword, "elif");
        const bool isElse = IsKeyword(keyword, "else");
        const bool isEndif = IsKeyword(keyword, "endif");
        if (!isElseif && !isElse && !isEndif) return false;
        if (conditions_.empty()) {
            std::string what(keyword);
            what += kWarningWithoutIf;
            Warn(WarningKind::FidoconfigCondition, file, number, what);
            return true;
        }
        ConditionFrame& frame = conditions_.back();
        if (isEndif) {
            conditions_.pop_back();
        } else if (!frame.parentActive || frame.taken) {
            frame.active = false;
        } else {
            frame.active = isElse || Evaluate(rest, file, number);
            frame.taken = frame.active;
        }
        return true;
    }

    bool Evaluate(std::string_view rest, std::uint32_t file, std::int64_t number) {
        const std::optional<std::string_view> expression = Expand(rest, file, number);
        if (!expression) return false;
        const FidoCondition condition = EvaluateFidoCondition(*expression);
        if (!condition.readable) {
            Warn(WarningKind::FidoconfigCondition, file, number, kWarningUnreadable);
        }
        if (condition.usesPatterns) {
            Warn(WarningKind::FidoconfigInvertedMatch, file, number, kWarningInverted);
        }
        return condition.value;
    }

    bool Defined(std::string_view rest, std::uint32_t file, std::int64_t number) {
        const std::optional<std::string_view> name = Expand(rest, file, number);
        if (!name) return false;
        WordCursor cursor{*name};
        std::string_view word;
        return TakeWord(cursor, kBlanks, word) && Lookup(word).has_value();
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
            Warn(WarningKind::FidoconfigCommand, file, number, kWarningCommand);
        }
        if (expansion.tooLong) {
            FailInFile(FidoLimit::ExpandedLine, limits_.expandedLine, number);
            return std::nullopt;
        }
        // Short lines that name a long variable again and again would each pass the line limit.
        expandedBytes_ += buffer.size();
        if (expandedBytes_ > limits_.expanded) {
            FailInFile(FidoLimit::Expanded, limits_.expanded, number);
            return std::nullopt;
        }
        return std::string_view(buffer);
    }

    std::optional<std::string_view> Lookup(std::string_view name) {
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
        const std::string_view name = TrimWord(expanded.substr(0, equals), kBlanks);
        if (name.empty()) return true;
        const std::string_view value = equals == std::string_view::npos
                                           ? std::string_view()
                                           : TrimWord(expanded.substr(equals + 1), kBlanks);
        const std::size_t rawEquals = raw.find('=');
        if (rawEquals != std::string_view::npos && NamesVariable(raw.substr(rawEquals + 1), name)) {
            Warn(WarningKind::FidoconfigSelfReference, file, number,
                 Filled("Variable {} nennt sich selbst - alter Wert eingesetzt !", {name}));
        }
        lastFound_.reset();
        if (!Assign(UpperCased(name), value)) {
            return FailInFile(FidoLimit::Variables, limits_.variables, number);
        }
        return true;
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

    void SetEchoAreaDefaults() {
        defaultsSeen_ = true;
        echoDefaults_ = AreaOptions{};
        if (words_.empty() || IsKeyword(words_[0], "off")) return;
        std::size_t first = 0;
        if (IsKeyword(words_[0], "passthrough")) {
            echoDefaults_.passthrough = true;
            first = 1;
        }
        ParseAreaOptions(words_, first, echoDefaults_, description_);
        KeepOptions(echoDefaults_);
    }

    // Defaults outlive the line they were read from.
    void KeepOptions(AreaOptions& options) {
        options.baseName = config_.Keep(options.baseName);
        for (std::optional<std::string_view>* text :
             {&options.address, &options.group, &options.description}) {
            if (*text) *text = config_.Keep(**text);
        }
    }

    // An area's own text is copied; one from the defaults is kept already.
    std::string_view OwnOr(const std::optional<std::string_view>& own,
                           const std::optional<std::string_view>& first,
                           const std::optional<std::string_view>& second) {
        if (own) return config_.Keep(*own);
        if (first) return *first;
        return second ? *second : std::string_view();
    }

    std::optional<std::string_view> OwnOrDescription(
        const std::optional<std::string_view>& own, const std::optional<std::string_view>& first,
        const std::optional<std::string_view>& second) {
        if (own) return config_.Keep(*own);
        return first ? first : second;
    }

    void AddArea(FidoAreaKind kind, std::uint32_t file, std::int64_t number) {
        if (words_.empty()) {
            Warn(WarningKind::FidoconfigBrokenLine, file, number, kWarningNoTag);
            return;
        }
        FidoArea& area = config_.areas_.emplace_back();
        area.position = static_cast<std::uint32_t>(config_.areas_.size() - 1);
        area.kind = kind;
        area.tag = config_.Keep(words_[0]);
        area.file = file;
        area.line = number;
        AreaOptions own;
        std::size_t first = 1;
        if (words_.size() > 1 && words_[1][0] != '-') {
            if (IsKeyword(words_[1], "passthrough")) {
                own.passthrough = true;
            } else {
                area.path = config_.Keep(words_[1]);
                area.pathHasSeparator = area.path.find(separator_) != std::string_view::npos;
            }
            first = 2;
        }
        ParseAreaOptions(words_, first, own, description_);

        if (kind == FidoAreaKind::Local) {
            // Of the defaults only the description reaches a local area.
            area.passthrough = own.passthrough;
            area.base = own.base.value_or(FidoMessageBase::Squish);
            area.baseName = config_.Keep(own.baseName);
            area.address = OwnOr(own.address, std::nullopt, std::nullopt);
            area.group = OwnOr(own.group, std::nullopt, std::nullopt);
            area.description =
                OwnOrDescription(own.description, echoDefaults_.description, std::nullopt);
            return;
        }
        if (own.group) {
            area.group = config_.Keep(*own.group);
        } else if (const GroupPattern* pattern = GroupOf(area.tag)) {
            area.group = pattern->group;
        } else if (echoDefaults_.group) {
            area.group = *echoDefaults_.group;
        }
        static const AreaOptions kNone;
        const AreaOptions* groupDefaults = &kNone;
        if (!groupDefaults_.empty()) {
            const auto found = groupDefaults_.find(UpperCased(area.group));
            if (found != groupDefaults_.end()) groupDefaults = &found->second;
        }
        const AreaOptions& group = *groupDefaults;
        area.passthrough = own.passthrough || group.passthrough || echoDefaults_.passthrough;
        const AreaOptions& baseFrom = own.base ? own : group.base ? group : echoDefaults_;
        area.base =
            baseFrom.base.value_or(defaultsSeen_ ? FidoMessageBase::Msg : FidoMessageBase::Squish);
        area.baseName = &baseFrom == &own ? config_.Keep(own.baseName) : baseFrom.baseName;
        area.address = OwnOr(own.address, group.address, echoDefaults_.address);
        area.description =
            OwnOrDescription(own.description, group.description, echoDefaults_.description);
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
            Warn(WarningKind::FidoconfigDuplicateTag, area.file, area.line,
                 Filled("Area {} doppelt - die erste gilt !", {area.tag}));
            config_.warnings_.back().subject = area.tag;
        }
    }

    void Warn(WarningKind kind, std::uint32_t file, std::int64_t number, std::string_view what) {
        Warning& warning = config_.warnings_.emplace_back(
            Warning::AtLine(kind, std::string(what), std::string_view(), number));
        warning.file = config_.files_[file];
    }

    const FidoOpener& opener_;
    const FidoconfigOptions& options_;
    const FidoconfigLimits& limits_;
    char separator_;
    FidoVariableLookup lookup_;
    Fidoconfig config_;
    std::optional<FidoconfigError> error_;

    std::vector<OpenFile> open_;   // the files being read, the including ones first
    std::uint64_t bytesLeft_ = 0;  // of the budget of all files
    std::uint32_t filesRead_ = 0;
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
    std::unordered_map<std::string, AreaOptions> groupDefaults_;  // by upper-cased group
    std::string expanded_;                 // the line being applied, expanded
    std::string description_;              // the quoted description of that line, rebuilt
    std::vector<std::string_view> words_;  // of the line being applied
};

FidoconfigResult Fidoconfig::Read(const std::string& mainFile, const FidoOpener& opener,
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
    TosserEntry entry = Place(*area);
    entry.passthrough = area->passthrough;
    entry.baseName = area->baseName;
    switch (area->base) {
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
    if (area->pathHasSeparator && !area->passthrough) {
        entry.path = area->path;
    } else if (!area->passthrough) {
        entry.notes |= kNotePathWithoutSeparator;
    }
    const std::string_view address = AddressOf(*area);
    const std::optional<std::size_t> index =
        address.empty() ? std::nullopt : addresses.Find(address);
    if (address.empty()) {
        entry.notes |= kNoteNoAddress;
    } else if (!index) {
        entry.notes |= kNoteUnlistedAddress;
        entry.unlistedAddress = address;
    }
    entry.addressIndex = index ? static_cast<std::int32_t>(*index) : 0;
    return entry;
}

std::optional<TosserEntry> Fidoconfig::FirstOfTag(std::size_t position) const {
    const FidoArea& area = areas_[position];
    if (Find(area.tag) != &area) return std::nullopt;
    return Place(area);
}

Warning Fidoconfig::NoteWarning(const TosserEntry& entry, EntryNote note,
                                std::string_view /*areaTag*/) const {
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
    return FidoAddressNotListedWarning(*this, area, entry.unlistedAddress.value_or(""));
}

std::vector<MisreadLine> Fidoconfig::MisreadLines(const AddressTable& /*addresses*/) const {
    return {};
}

std::string_view Fidoconfig::AddressOf(const FidoArea& area) const {
    if (!area.address.empty()) return area.address;
    return addresses_.empty() ? std::string_view() : std::string_view(addresses_.front());
}

Warning FidoNoAddressWarning(const Fidoconfig& config, const FidoArea& area) {
    return AreaLookupWarning(WarningKind::AddressNotListed, config, area,
                             "ECHOAREA {} ohne -a und kein Address in der Fidoconfig - Adresse 0, "
                             "so auch fuer alle weiteren !");
}

std::string_view Fidoconfig::Keep(std::string_view text) {
    return texts_.Keep(text);
}

Warning FidoPathWithoutSeparatorWarning(const Fidoconfig& config, const FidoArea& area,
                                        char pathSeparator) {
    return AreaLookupWarning(WarningKind::FidoconfigNoPath, config, area,
                             "ECHOAREA {} - Pfad ohne {} - nicht eingetragen !",
                             std::string_view(&pathSeparator, 1));
}

Warning FidoJamWarning(const Fidoconfig& config, const FidoArea& area) {
    return AreaLookupWarning(WarningKind::FidoconfigJam, config, area,
                             "ECHOAREA {} - JAM, fuer Maximus unlesbar - nicht eingetragen !");
}

Warning FidoUnknownBaseWarning(const Fidoconfig& config, const FidoArea& area) {
    return AreaLookupWarning(WarningKind::FidoconfigUnknownBase, config, area,
                             "ECHOAREA {} - Typ {} unbekannt - nicht eingetragen !", area.baseName);
}

Warning FidoAddressNotListedWarning(const Fidoconfig& config, const FidoArea& area,
                                    std::string_view address) {
    return AreaLookupWarning(WarningKind::AddressNotListed, config, area,
                             "ECHOAREA {} - Adresse {} fehlt in MAX.CTL - erste Adresse !",
                             address);
}

}  // namespace tarnvex
