/*
 * Feeds configuration texts held in memory to Fidoconfig::Read and compares the areas, addresses,
 * warnings and errors that come back with what is expected. A map from file name to text takes the
 * place of the disk: an opener hands out streams over it, and ReadFiles passes that opener to the
 * reader with fixed options. A result is then flattened into short strings, one line per area and
 * one per warning, so a table of cases can state a whole outcome as text. Failures arrive as the
 * other alternative of the result and are compared field by field. The later tests call the
 * smaller helpers directly: address lookup, word splitting and wildcard matching.
 */
#include "bbsfiles/fidoconfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "bbsfiles/fidoconfig_syntax.h"
#include "common/failing_stream.h"
#include "husky_samples.h"

namespace tarnvex {
namespace {

using Files = std::map<std::string, std::string>;
using namespace std::string_literals;

constexpr std::string_view kDirectoryReason = "Is a directory";

// Serves `files` by name; a name ending in "/" is a directory, which cannot be opened.
FileOpener MemoryOpener(const Files& files) {
    // The map is captured by reference, so it must outlive every call of the opener. Each call
    // builds a fresh stream, which lets one file be included twice and be read from its start both
    // times.
    return [&files](const std::string& path) {
        OpenedFile opened;
        const auto found = files.find(path);
        // This check comes before the lookup result is used, so a name ending in "/" fails as a
        // directory whether or not the map has it. On either failure the stream pointer stays
        // unset and only the status tells why.
        if (!path.empty() && path.back() == '/') {
            opened.status = Status::Failure(path, "open", std::string(kDirectoryReason));
        } else if (found == files.end()) {
            opened.status = Status::Failure(path, "open", "No such file or directory");
        } else {
            opened.stream = std::make_unique<std::istringstream>(found->second);
        }
        return opened;
    };
}

// The environment is a fixed function that knows HOME and nothing else, so no outcome depends on
// the machine the tests run on. HOME is what the fallback cases rely on: [HOME] gives /home/sysop
// unless the configuration sets its own value.
FidoconfigOptions UnixOptions() {
    FidoconfigOptions options;
    options.os = "UNIX";
    options.pathSeparator = '/';
    options.environment = [](std::string_view name) -> std::optional<std::string> {
        if (name == "HOME") return "/home/sysop";
        return std::nullopt;
    };
    return options;
}

// The default main name matters to the expectations: its folder is what [configdir] expands to,
// /etc/fido/ here. Tests that pass "cfg" get "./" instead, and "fido/config" gives "fido/".
FidoconfigResult ReadFiles(const Files& files, const FidoconfigOptions& options = UnixOptions(),
                           const std::string& main = "/etc/fido/config") {
    return Fidoconfig::Read(main, MemoryOpener(files), options);
}

// The switch has no default label, so a compiler that warns about unhandled enumerators will point
// here when a base type is added. Other leaves by break and shares the final return, which also
// covers a value outside the enumeration.
const char* BaseName(FidoMessageBase base) {
    switch (base) {
        case FidoMessageBase::Squish:
            return "Squish";
        case FidoMessageBase::Msg:
            return "Msg";
        case FidoMessageBase::Jam:
            return "Jam";
        case FidoMessageBase::Other:
            break;
    }
    return "Other";
}

// One line per area: "E|L tag path base", then what else it has.
std::string Summary(const Fidoconfig& config) {
    std::string out;
    // Parts after the base type are added only when the area has them, so an expected string also
    // proves what is absent. The path is written even when empty, which leaves two blanks: an area
    // P that is passthrough by token reads "E P  Squish pass".
    for (const FidoArea& area : config.Areas()) {
        out += area.kind == FidoAreaKind::Echo ? "E " : "L ";
        out += std::string(area.tag) + ' ' + std::string(area.path) + ' ' + BaseName(area.base);
        if (area.base == FidoMessageBase::Other) out += '(' + std::string(area.baseName) + ')';
        if (area.passthrough) out += " pass";
        // An empty path is left unmarked on purpose: "nopath" means that there is a path word and
        // that it holds no separator, as with area.a.
        if (!area.path.empty() && !area.pathHasSeparator) out += " nopath";
        if (!area.address.empty()) out += " -a " + std::string(area.address);
        if (!area.group.empty()) out += " -g " + std::string(area.group);
        // The description is tested for presence, not for being empty. An area with an empty
        // description would show "-d <>", one without any shows nothing.
        if (area.description) out += " -d <" + std::string(*area.description) + '>';
        out += '\n';
    }
    return out;
}

// "line: kind" per warning, in order.
std::string WarningSummary(const std::vector<Warning>& warnings) {
    std::string out;
    for (const Warning& warning : warnings) {
        // The real layout is file, colon, line, blank, then the number of the kind, for example
        // "cfg:3 7". A failing comparison therefore shows a number to look up in WarningKind, and
        // inserting an enumerator changes both sides alike.
        out += std::string(warning.file) + ':' + std::to_string(warning.line) + ' ' +
               std::to_string(static_cast<int>(warning.what)) + '\n';
    }
    return out;
}

std::string WarningSummary(const Fidoconfig& config) {
    return WarningSummary(config.Warnings());
}

// Builds one line of WarningSummary's format for the expected side. The two must be changed
// together, since the strings are compared whole, order and line ends included.
std::string W(std::int64_t line, WarningKind kind, const std::string& file = "/etc/fido/config") {
    return file + ':' + std::to_string(line) + ' ' + std::to_string(static_cast<int>(kind)) + '\n';
}

// The check is an EXPECT because the fatal ASSERT macros need a function returning void. The
// reference points into the result, so the caller has to keep the result in a variable for as long
// as it uses the configuration.
const Fidoconfig& Config(const FidoconfigResult& result) {
    const auto* error = std::get_if<IncludeError>(&result);
    EXPECT_EQ(error, nullptr) << (error != nullptr ? error->status.ToString() : "");
    return std::get<Fidoconfig>(result);  // throws, and so fails the test, after an error
}

struct Case {
    const char* name;
    std::string text;
    std::string areas;
    std::string warnings;
};

// The ASSERT leaves this function at the first text that gives an error instead of a
// configuration, so the cases behind it do not run. Plain differences in areas or warnings let the
// loop go on, and the case name tells them apart.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Files files{{"/etc/fido/config", c.text}};
        const FidoconfigResult result = ReadFiles(files);
        ASSERT_TRUE(std::holds_alternative<Fidoconfig>(result)) << c.name;
        const Fidoconfig& config = std::get<Fidoconfig>(result);
        EXPECT_EQ(Summary(config), c.areas) << c.name;
        EXPECT_EQ(WarningSummary(config), c.warnings) << c.name;
    }
}

// The comment is cut before words and quotes are looked at. In "Echo # 1" the character stands
// between blanks, so the closing quote is lost with the rest and Ech is left. In "Issue #5" a
// digit follows, so it stays text. Warnings count physical lines: with the comment character
// changed to ;, the # on the fourth line is an ordinary word and is refused there.
TEST(FidoconfigTest, CommentsAndContinuationLines) {
    RunCases({
        {"a quote does not protect the comment", "EchoArea A /m/a -d \"Echo # 1\"",
         "E A /m/a Squish -d <Ech>\n", ""},
        {"no blank behind: no comment", "EchoArea A /m/a -d \"Issue #5\"",
         "E A /m/a Squish -d <Issue #5>\n", ""},
        {"no blank before: no comment", "EchoArea A /m/a#1 -g B", "E A /m/a#1 Squish -g B\n", ""},
        {"tabs around it", "EchoArea A /m/a\t#\t-g B", "E A /m/a Squish\n", ""},
        {"at the line end", "EchoArea A /m/a -g B #", "E A /m/a Squish -g B\n", ""},
        {"first character, also behind blanks", "#EchoArea A /m/a\n  \t#EchoArea B /m/b\n", "", ""},
        {"comment character set, # is none then",
         "CommentChar ;\n;EchoArea A /m/a\nEchoArea B /m/b ; -g X\nEchoArea C /m/c # -g Y",
         "E B /m/b Squish\nE C /m/c Squish -g Y\n", W(4, WarningKind::FidoconfigRefused)},
        {"continued", "EchoArea A /m/a \\\n  -g G \\\r\n\t-d x\r\nEchoArea B /m/b",
         "E A /m/a Squish -g G -d <x>\nE B /m/b Squish\n", ""},
        {"a backslash without a blank before it continues nothing", "EchoArea A /m/a\\\n-g G",
         "E A /m/a\\ Squish\n", W(2, WarningKind::FidoconfigRefused)},
        {"a continued comment stays a comment", "#EchoArea A /m/a \\\n  -g G\nEchoArea B /m/b",
         "E B /m/b Squish\n", ""},
        {"continued at the end of the file", "EchoArea A /m/a \\", "E A /m/a Squish\n", ""},
        {"code-page bytes pass through", "EchoArea A /m/a -d \"\x8f\xe0\xa8 \xa2\xa5\xe2\" # \xff",
         "E A /m/a Squish -d <\x8f\xe0\xa8 \xa2\xa5\xe2>\n", ""},
    });
}

// Variables are replaced when a line is read, and a set line is expanded before its value is
// stored. With a=/x and b=[a]/y, b is /x/y and stays so when a becomes /z. In the case without
// escapes, /m/a\[x] gives /m/a\/v, then ["], ['] and [`] add one character each and [] adds
// nothing. A command is replaced by nothing and warned about, while a single backtick without its
// partner stays in the text.
TEST(FidoconfigTest, VariablesAndCommands) {
    RunCases({
        {"set, case-free", "set MsgDir = /var/msg \nEchoArea A [msgdir]/a",
         "E A /var/msg/a Squish\n", ""},
        {"predefined, the folder with its separator", "EchoArea A [ConfigDir][module].[os]",
         "E A /etc/fido/hpt.UNIX Squish\n", ""},
        {"set replaces a predefined value", "set module=htick\nEchoArea A /m/[module]",
         "E A /m/htick Squish\n", ""},
        {"environment as fallback, undefined is nothing", "EchoArea A [HOME]/a[nothing]",
         "E A /home/sysop/a Squish\n", ""},
        {"a value is expanded when set", "set a=/x\nset b=[a]/y\nset a=/z\nEchoArea B [b]",
         "E B /x/y Squish\n", ""},
        {"a value set anew reaches the next line",
         "set a=/x\nEchoArea A [a]/a\nset a=/a-much-longer-value\nEchoArea B [a]/b",
         "E A /x/a Squish\nE B /a-much-longer-value/b Squish\n", ""},
        {"self-reference takes the old value", "set a=/m\nset a=[a]/n\nEchoArea A [a]",
         "E A /m/n Squish\n", W(2, WarningKind::FidoconfigSelfReference)},
        {"no escape; [] is nothing; the special characters stand for themselves",
         "set x=/v\nEchoArea A /m/a\\[x][\"]['][`][] -d \"[[]info] [#]\"",
         "E A /m/a\\/v\"'` Squish -d <[info] #>\n", ""},
        {"after CommentChar its own character stands for itself, # no longer",
         "CommentChar ;\nEchoArea A /m/a -d \"[;][#]\"", "E A /m/a Squish -d <;>\n", ""},
        {"a command never runs; a lone backtick is text",
         "EchoArea A /m/`hostname`a -d \"`uname -a`x\"\nEchoArea B /m/b -d Sysop`s",
         "E A /m/a Squish -d <x>\nE B /m/b Squish -d <Sysop`s>\n",
         W(1, WarningKind::FidoconfigCommand)},
        {"a skipped keyword still warns about a command", "Origin `fortune`", "",
         W(1, WarningKind::FidoconfigCommand)},
    });
}

TEST(FidoconfigTest, Conditions) {
    // Shared by the two cases whose first line uses =~ or !~. The module is hpt, so hp* matches,
    // yet =~ then counts as false and the else branch supplies area B. H?T matches as well, and !~
    // counts as true.
    const std::string inverted = W(1, WarningKind::FidoconfigInvertedMatch);
    // A false branch still has to count nested if and endif, otherwise the inner else or endif
    // would be taken for the outer one. In the nested case nothing inside is expanded either: the
    // backticks there give no command warning. An if that is never closed is reported at its own
    // line, here the third, and the area behind it is still entered.
    RunCases({
        {"quotes count", "if \"[module]\"==\"hpt\"\nEchoArea A /m/a\nendif", "E A /m/a Squish\n",
         ""},
        {"one side quoted", "if \"[module]\"==hpt\nEchoArea A /m/a\nelse\nEchoArea B /m/b\nendif",
         "E B /m/b Squish\n", ""},
        {"case-free, blanks around the operator", "IF [OS] != unix\nEchoArea A /m/a\nENDIF", "",
         ""},
        {"=~ is true on a mismatch",
         "if [module]=~hp*\nEchoArea A /m/a\nelse\nEchoArea B /m/b\nendif", "E B /m/b Squish\n",
         inverted},
        {"!~ is true on a match", "if [module]!~H?T\nEchoArea A /m/a\nendif", "E A /m/a Squish\n",
         inverted},
        {"not", "if not [module]==htick\nEchoArea A /m/a\nendif", "E A /m/a Squish\n", ""},
        {"elseif, elif, else",
         "if [module]==htick\nEchoArea A /m/a\nelseif [module]==hpt\nEchoArea B /m/b\n"
         "elif 1==1\nEchoArea C /m/c\nelse\nEchoArea D /m/d\nendif",
         "E B /m/b Squish\n", ""},
        {"else after no branch",
         "if 1==2\nEchoArea A /m/a\nelif 1==3\nelse\nEchoArea D /m/d\nendif", "E D /m/d Squish\n",
         ""},
        {"ifdef and ifndef",
         "ifdef module\nEchoArea A /m/a\nendif\nifndef nothing\nEchoArea B /m/b\nendif\n"
         "ifdef HOME\nEchoArea C /m/c\nendif\nifdef nothing\nEchoArea D /m/d\nendif",
         "E A /m/a Squish\nE B /m/b Squish\nE C /m/c Squish\n", ""},
        {"nested in a false branch: nothing expanded, nothing warned",
         "if 1==2\nif 1==1\nEchoArea A /m/`x`\nelse\nEchoArea B /m/b\nendif\nelse\n"
         "EchoArea C /m/c\nendif",
         "E C /m/c Squish\n", ""},
        {"no operator", "if [module]\nEchoArea A /m/a\nendif", "",
         W(1, WarningKind::FidoconfigCondition)},
        {"stray else and endif, missing endif", "else\nendif\nif 1==1\nEchoArea A /m/a",
         "E A /m/a Squish\n",
         W(1, WarningKind::FidoconfigCondition) + W(2, WarningKind::FidoconfigCondition) +
             W(3, WarningKind::FidoconfigCondition)},
    });
}

// Defaults are state that changes from line to line, and an area takes what is in force where it
// stands. Once an EchoAreaDefaults line has been met, an echo area without -b is Msg instead of
// Squish. A new EchoAreaDefaults line replaces the former one entirely: in the second case G keeps
// neither -g A nor the description. A LocalArea takes only the description, so L stays Squish
// although the defaults say Jam.
TEST(FidoconfigTest, AreaLines) {
    // With group patterns the moment of the copy decides. RU.TALK gets -g Y, in force at the
    // AreaGroupDefaults line, not the Z of the earlier AreaGroup line. A group that has no
    // AreaGroupDefaults keeps what its AreaGroup line saw, which is why A.1 shows Y in that case
    // and not Z. Naming a group with -g does not make an area a member: X has -g Ru but keeps the
    // base Msg, since only the tag is matched against the patterns.
    RunCases({
        {"no EchoAreaDefaults yet: Squish; after any, even OFF: *.MSG",
         "EchoArea A /m/a\nEchoAreaDefaults OFF\nEchoArea B /m/b\nLocalArea L /m/l\n"
         "BadArea BAD /m/bad\nDupeArea DUPE /m/dupe\nNetmailArea NET /m/net\nNetArea N2 /m/n2",
         "E A /m/a Squish\nE B /m/b Msg\nL L /m/l Squish\n", ""},
        {"defaults reach an EchoArea; of them only -d reaches a LocalArea",
         "Address 2:1/1@fidonet\nAddress 2:1/4\n"
         "EchoAreaDefaults -b Jam -g A -a 2:1/1 -d \"Def ault\" -lr 5 2:1/2 -def\n"
         "EchoArea E /m/e 2:1/3\nLocalArea L /m/l\n"
         "EchoArea F /m/f -b squish -g Linux -d Own -a 2:1/4\nEchoAreaDefaults\nEchoArea G /m/g",
         "E E /m/e Jam -a 2:1/1 -g A -d <Def ault>\nL L /m/l Squish -d <Def ault>\n"
         "E F /m/f Squish -a 2:1/4 -g Linux -d <Own>\nE G /m/g Msg\n",
         ""},
        {"passthrough by token, option or default",
         "EchoArea P passthrough\nEchoArea Q /m/q -pass\nEchoAreaDefaults passthrough -g P\n"
         "EchoArea R /m/r -b squish\nLocalArea S /m/s\nEchoAreaDefaults -pass\nEchoArea T /m/t",
         "E P  Squish pass\nE Q /m/q Squish pass\nE R /m/r Squish pass -g P\n"
         "L S /m/s Squish\nE T /m/t Msg pass\n",
         ""},
        // A matching tag takes the EchoAreaDefaults of the AreaGroup line with the group's
        // words over them, not the group's name; the description is the current defaults'.
        {"group patterns and their defaults",
         "EchoAreaDefaults -g Z -b squish -d Def\nAreaGroup RU ru.*,su.*\n"
         "EchoAreaDefaults -g Y -d Later\nAreaGroupDefaults ru -b jam -d Russian\n"
         "EchoArea RU.TALK /m/r\nEchoArea SU.X /m/s\nEchoArea OTHER /m/o\n"
         "EchoArea X /m/x -g Ru -d Own\nLocalArea RU.LOCAL /m/l",
         "E RU.TALK /m/r Jam -g Y -d <Later>\nE SU.X /m/s Jam -g Y -d <Later>\n"
         "E OTHER /m/o Msg -g Y -d <Later>\nE X /m/x Msg -g Ru -d <Own>\n"
         "L RU.LOCAL /m/l Squish -d <Later>\n",
         ""},
        // The copy is taken at the AreaGroupDefaults line, base type included: before any
        // EchoAreaDefaults it leaves the base unset, and such an area is Squish.
        {"group defaults before the first EchoAreaDefaults",
         "AreaGroup G a.*\nAreaGroupDefaults G -g X\nEchoAreaDefaults -b jam -d D\n"
         "EchoArea A.1 /m/a\nEchoArea B.1 /m/b",
         "E A.1 /m/a Squish -g X -d <D>\nE B.1 /m/b Jam -d <D>\n", ""},
        {"group defaults after an EchoAreaDefaults",
         "EchoAreaDefaults -d D\nAreaGroup G a.*\nEchoAreaDefaults -b jam -g Y\n"
         "AreaGroupDefaults G -g X\nEchoAreaDefaults OFF\nEchoArea A.1 /m/a\nEchoArea B.1 /m/b",
         "E A.1 /m/a Jam -g X\nE B.1 /m/b Msg\n", ""},
        {"a group without AreaGroupDefaults keeps the defaults of its AreaGroup line",
         "EchoAreaDefaults -g Y\nAreaGroup G a.*\nEchoAreaDefaults -g Z\nEchoArea A.1 /m/a",
         "E A.1 /m/a Msg -g Y\n", ""},
        {"arguments are never path, link or address",
         "EchoArea A /m/a -lr 5 -lw 7 -$m 100 -dupeCheck move -dupeHistory 11 -scan never "
         "-tooOld 90 -tooNew 30 -sbadd(1/1, 2/2) -mandatory 2:1/1 -def -r -w -mn\n"
         "EchoArea B -d \"x y\" /m/b -p 2:1/1\nEchoArea C /m/c -p 14 -0 -$ -a 2:5/5@fido\n"
         "EchoArea D /m/d -g",
         "E A /m/a Squish\nE B  Squish -d <x y>\nE C /m/c Squish -a 2:5/5@fido\n"
         "E D /m/d Squish\n",
         W(2, WarningKind::FidoconfigRefused) + W(3, WarningKind::FidoconfigRefused) +
             W(4, WarningKind::FidoconfigRefused)},
        {"message base types, case-free keywords and options",
         "ECHOAREA A /m/a -B MSG\nechoarea B /m/b -b jam\nEchoArea C /m/c -b Opus\n"
         "EchoArea D /m/d -b squish",
         "E A /m/a Msg\nE B /m/b Jam\nE C /m/c Other(Opus)\nE D /m/d Squish\n", ""},
        {"tabs separate; a quoted description gets single blanks",
         "EchoArea\tA\t/m/a\t-d\t\"a \t  b\"\t-g\tG", "E A /m/a Squish -g G -d <a b>\n", ""},
        {"a path token without separator, a line without tag",
         "EchoArea A area.a\nEchoArea\nLocalArea B", "E A area.a Squish nopath\nL B  Squish\n",
         W(1, WarningKind::FidoconfigRefused) + W(2, WarningKind::FidoconfigBrokenLine)},
        {"the first of a tag counts", "EchoArea A /m/a1\nlocalarea a /m/a2",
         "E A /m/a1 Squish\nL a /m/a2 Squish\n", W(2, WarningKind::FidoconfigDuplicateTag)},
    });
}

// Odd spellings decide here whether a line is joined, kept or dropped. Carriage returns before the
// line feed belong to the line end, however many there are, but one inside a line separates
// nothing, so -g and X do not become option and value. A tab before the backslash does not
// continue the line either. CommentChar looks at the first character behind it: "!x" selects !,
// while ":" is refused and ! stays in force, so the area behind it is still a comment.
TEST(FidoconfigTest, LinesAsTheTosserReadsThem) {
    // An empty set uncovers the environment again. After HOME="" the configuration has no HOME of
    // its own, yet ifdef HOME holds and [HOME] gives /home/sysop through the fallback. For x there
    // is no such fallback, so ifndef x holds.
    RunCases({
        {"a quoted set value loses its quotes and what follows them",
         "set base=\"/fido/msg\" x\nEchoArea A [base]/a", "E A /fido/msg/a Squish\n", ""},
        {"a backslash keeps a quote in the value", "set d=\"a\\\"b\"\nEchoArea A /m/a -d [d]",
         "E A /m/a Squish -d <a\\\"b>\n", ""},
        {"an unclosed quote runs to the line end", "set d=\"/m/x\nEchoArea A [d]",
         "E A /m/x Squish\n", ""},
        {"an empty set removes the variable",
         "set HOME=/v\nset HOME=\"\"\nifdef HOME\nEchoArea A [HOME]/a\nendif\nset x=1\nset x=\n"
         "ifndef x\nEchoArea B [HOME]/b\nendif",
         "E A /home/sysop/a Squish\nE B /home/sysop/b Squish\n", ""},
        {"ifdef takes the whole rest of the line", "set a b=1\nifdef a b\nEchoArea A /m/a\nendif",
         "E A /m/a Squish\n", ""},
        {"CR CR LF, and a CR inside a line joins -g and X",
         "EchoArea A /m/a -g\rX \\\r\r\n -d y\r\r\n", "E A /m/a Squish -d <y>\n",
         W(1, WarningKind::FidoconfigRefused)},
        {"only a blank before the backslash continues", "EchoArea A /m/a\t\\\nEchoArea B /m/b",
         "E A /m/a Squish\nE B /m/b Squish\n", W(1, WarningKind::FidoconfigRefused)},
        {"else and endif count whatever follows",
         "if 1==2\nEchoArea A /m/a\nelse:\nEchoArea B /m/b\nendif.\nEchoArea C /m/c",
         "E B /m/b Squish\nE C /m/c Squish\n", ""},
        {"the keyword is expanded too", "set kw=EchoArea\n[kw] T1 /m/t1", "E T1 /m/t1 Squish\n",
         ""},
        {"quotes around a tag are dropped", "EchoArea \"FIDO.TEST\" /m/f",
         "E FIDO.TEST /m/f Squish\n", ""},
        {"passthrough anywhere among the defaults' words",
         "EchoAreaDefaults -b squish passthrough\nEchoArea A /m/a", "E A /m/a Squish pass\n", ""},
        {"CommentChar takes one of ! # $ % ;, else the old one stays",
         "CommentChar !x\n!EchoArea A /m/a\nCommentChar :\n:EchoArea B /m/b\n!EchoArea C /m/c", "",
         W(3, WarningKind::FidoconfigCommentChar) + W(4, WarningKind::FidoconfigRefused)},
    });
}

// Everything behind the keyword is the name, blanks inside it included, and no blank is needed
// before a bracket: "include[configdir]my areas" opens "fido/my areas". The trailing comment and
// the blanks around the name are taken off first.
TEST(FidoconfigTest, IncludeTakesTheRestOfTheLine) {
    const Files files{
        {"fido/config", "include[configdir]my areas\ninclude  /m/x  # y\ninclude /m/x"},
        {"fido/my areas", "EchoArea A /m/a"},
        {"/m/x", "EchoArea B /m/b"},
    };
    const FidoconfigResult result = ReadFiles(files, UnixOptions(), "fido/config");
    const Fidoconfig& config = Config(result);
    // Including /m/x a second time is no loop, because its first reading had already ended. Its
    // area is entered again, and there are two warnings: one at the repeated include line, then
    // one inside /m/x for the tag that is already taken.
    EXPECT_EQ(Summary(config), "E A /m/a Squish\nE B /m/b Squish\nE B /m/b Squish\n");
    EXPECT_EQ(WarningSummary(config), W(3, WarningKind::FidoconfigRefused, "fido/config") +
                                          W(1, WarningKind::FidoconfigDuplicateTag, "/m/x"));
}

// Each file is read on as before; the warning names line and cause.
TEST(FidoconfigTest, WhatTheTosserRefusesIsNamedAtItsLine) {
    // An empty warning means that nothing at all may be reported, on any line. The accepted texts
    // mark the borders of the refused ones: a description of one word needs no quotes, and an area
    // address may name another domain than the Address line with the same numbers.
    const struct {
        std::string text;
        std::string warning;  // on the last line
    } cases[] = {
        {"EchoArea A /m/a -foo", "Option -foo unbekannt"},
        {"EchoArea A /m/a -Pa", "Option -Pa unbekannt"},
        {"EchoArea A /m/a -lr", "Option -lr ohne Wert"},
        {"EchoArea A /m/a -d Echo News", "-d Echo News ohne Anfuehrungszeichen"},
        {"EchoArea A /m/a -d \"Echo\"News", "Text hinter dem schliessenden \" von -d"},
        {"EchoArea A /m/a -d Echo 2:5020/1 -def 1:*/* *:*/*@fido", ""},
        {"EchoArea A /m/a 5020/1 Node", "Node ist kein Link"},
        {"EchoArea A /m/a 2:5020", "2:5020 ist kein Link"},
        {"EchoArea A /m/a\nAddress 2:1/1", "Address nach der ersten Area"},
        {"Address 2:1/1\nEchoArea A /m/a -a 2:1/2", "-a 2:1/2 ist keine Address dieser Datei"},
        {"Address 2:1/1@fidonet\nEchoArea A /m/a -a 2:1/1@othernet", ""},
        {"NetmailArea NET /m/n\nEchoArea net /m/e", "EchoArea net mit dem Tag einer NetmailArea"},
        {"if 1==1\nelse\nelse", "else nach else"},
        {"if 1==1\nelse\nelseif 1==1", "elseif nach else"},
        {"include  ", "include ohne Dateiname"},
        {"set\tx=1", "Tab nach set"},
        {"if\t1==1", "Tab nach if"},
        {"ifdef\tx", "Tab nach ifdef"},
        {"set x", "set ohne ="},
        {"EchoArea A m.a", "Pfad m.a ohne /"},
        {"EchoArea A /m/a\nEchoArea a /m/b", "Area a doppelt, die erste gilt"},
        {"EchoAreaDefault -b msg", "EchoAreaDefault - gemeint ist EchoAreaDefaults?"},
        {"set kw=LocalAreas\n[kw] L /m/l", "LocalAreas - gemeint ist LocalArea?"},
        {"Sysop Hans\nFrobnicate 1", "Schluesselwort Frobnicate unbekannt"},
        // Only a line that is read counts.
        {"if 1==2\nFrobnicate 1\nendif", ""},
    };
    for (const auto& c : cases) {
        const Files files{{"cfg", c.text}};
        const FidoconfigResult result = ReadFiles(files, UnixOptions(), "cfg");
        const Fidoconfig& config = Config(result);
        std::string got;
        for (const Warning& warning : config.Warnings()) {
            // Some texts leave an if open because the line under test has to be the last one. The
            // warning about the absent endif is passed over so that the comparison sees just the
            // cause being tested.
            if (warning.what == WarningKind::FidoconfigCondition) continue;  // no endif
            got += "cfg Zeile " + std::to_string(warning.line) + ": " + warning.text + '\n';
        }
        const std::int64_t last = std::count(c.text.begin(), c.text.end(), '\n') + 1;
        const std::string expected = c.warning.empty()
                                         ? ""
                                         : "cfg Zeile " + std::to_string(last) + ": " + c.warning +
                                               " - der Tosser verweigert diese Datei !\n";
        // Whole strings are compared, so a second warning or one on an earlier line fails the case
        // as surely as a wrong text.
        EXPECT_EQ(got, expected) << c.text;
    }
}

// The purge limits: an area's own over the defaults', -p is days.
TEST(FidoconfigTest, PurgeLimitsFromTheAreaOrItsDefaults) {
    // Each limit falls back on its own. A sets only -$m, so it has 300 of its own and 14 days from
    // the defaults. B sets only -p and has 500 and 5. The empty EchoAreaDefaults line before C
    // clears both, and zero stands for no limit given.
    const Files files{{"/etc/fido/config",
                       "EchoAreaDefaults -p 14 -$m 500\nEchoArea A /m/a -$m 300\n"
                       "EchoArea B /m/b -p 5\nEchoAreaDefaults\nEchoArea C /m/c"}};
    const FidoconfigResult result = ReadFiles(files);
    const Fidoconfig& config = Config(result);
    const struct {
        const char* tag;
        std::int32_t renumMax;
        std::int32_t renumDays;
    } cases[] = {{"A", 300, 14}, {"B", 500, 5}, {"C", 0, 0}};
    for (const auto& c : cases) {
        // Fatal, because the next two lines follow the pointer, which is null for an unknown tag.
        ASSERT_NE(config.Find(c.tag), nullptr) << c.tag;
        EXPECT_EQ(config.Find(c.tag)->renumMax, c.renumMax) << c.tag;
        EXPECT_EQ(config.Find(c.tag)->renumDays, c.renumDays) << c.tag;
    }
}

// Two areas differ only in the case of their tags. Both are kept, but Find leads to the first, as
// the path /m/l1 shows, and the warning stands at the second one's line. AddressOf gives an area
// without -a the first Address of the configuration, with its domain, and B the one it names.
TEST(FidoconfigTest, FindsTagsWithoutCaseAndKnowsAddresses) {
    const Files files{
        {"/etc/fido/config",
         "Address 2:5020/9999.99@fidonet\nAddress 2:5020/1\nEchoArea Linux.Ger /m/l1\n"
         "EchoArea LINUX.GER /m/l2\nEchoArea B /m/b -a 2:5020/1"}};
    const FidoconfigResult result = ReadFiles(files);
    const Fidoconfig& config = Config(result);
    ASSERT_NE(config.Find("linux.ger"), nullptr);
    EXPECT_EQ(config.Find("linux.ger")->path, "/m/l1");
    EXPECT_EQ(config.Find("nothing"), nullptr);
    EXPECT_EQ(config.Addresses(), (std::vector<std::string>{"2:5020/9999.99@fidonet", "2:5020/1"}));
    EXPECT_EQ(config.AddressOf(*config.Find("LINUX.GER")), "2:5020/9999.99@fidonet");
    EXPECT_EQ(config.AddressOf(*config.Find("b")), "2:5020/1");
    ASSERT_EQ(config.Warnings().size(), 1U);
    EXPECT_EQ(config.Warnings()[0].text,
              "Area LINUX.GER doppelt, die erste gilt - der Tosser verweigert diese Datei !");
    EXPECT_EQ(config.Warnings()[0].line, 4);
    EXPECT_EQ(config.Warnings()[0].subject, "LINUX.GER");
}

// Tags are hashed and compared a word at a time, the last word of a longer tag overlapping the
// one before: every length must find its tag in other case and nothing that differs in one byte,
// wherever that byte stands. Only ASCII letters are the same without case.
TEST(FidoconfigTest, FindsTagsOfAnyLengthByEveryByte) {
    // The characters next to the letters are the difficult ones: @ and { border the letter ranges,
    // and \xe4 and \xc4 differ from each other by 0x20 just as a letter differs from its capital.
    // None of them has a special meaning to the reader, so a tag reaches the table as written.
    const std::string alphabet = "aB@^_{\xe4\xc4zZ0.-|";
    std::string text;
    std::vector<std::string> tags;
    for (std::size_t length = 1; length <= 20; ++length) {
        std::string tag;
        // The alphabet has 14 characters and the step is 7, so a tag alternates between two of
        // them. Length 2 takes the characters at 2 and 9 and gives "@Z", length 3 takes those at 3
        // and 10 and gives "^0^".
        for (std::size_t i = 0; i < length; ++i)
            tag += alphabet[(i * 7 + length) % alphabet.size()];
        tags.push_back(tag);
        // The path carries the length, which differs for every tag, so the area found can be told
        // from the others.
        text += "EchoArea " + tag + " /m/" + std::to_string(length) + '\n';
    }
    const Files files{{"/etc/fido/config", text}};
    const FidoconfigResult result = ReadFiles(files);
    const Fidoconfig& config = Config(result);
    for (const std::string& tag : tags) {
        std::string other = tag;
        for (char& c : other) {
            // The case is swapped for ASCII letters by hand, without the locale's functions, so
            // \xe4 and \xc4 keep their values here.
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 32);
            } else if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c + 32);
            }
        }
        const FidoArea* found = config.Find(other);
        ASSERT_NE(found, nullptr) << tag;
        EXPECT_EQ(found->path, "/m/" + std::to_string(tag.size())) << tag;
        for (std::size_t i = 0; i < tag.size(); ++i) {
            // The three flips are a neighbouring character, the bit that separates small letters
            // from capitals, and the high bit. No other tag has the same length, so a changed tag
            // cannot match another area by chance.
            for (const char flip : {'\x01', '\x20', '\x80'}) {
                const bool letter = (tag[i] | 0x20) >= 'a' && (tag[i] | 0x20) <= 'z';
                // For a letter this flip gives the same letter in the other case, which Find must
                // accept, so it is left out. For other characters it must count as a difference: @
                // becomes a backtick, and \xe4 becomes \xc4.
                if (flip == '\x20' && letter) continue;
                std::string changed = tag;
                changed[i] = static_cast<char>(changed[i] ^ flip);
                // The unary plus turns the character into an int, so a failure message prints a
                // number and not a raw byte.
                EXPECT_EQ(config.Find(changed), nullptr) << tag << " at " << i << " ^ " << +flip;
            }
        }
    }
}

TEST(FidoconfigTest, WarningTexts) {
    const Files files{{"cfg",
                       "if a=~b\nendif\nset x=[x]\nOrigin `x`\nif a\nendif\nelse\nif a==a\n"
                       "EchoArea A area.a -b jam -a 9:9/9\nEchoArea B /m/b -b opus\n"}};
    const FidoconfigResult result = ReadFiles(files, UnixOptions(), "cfg");
    const Fidoconfig& config = Config(result);
    // As the console shows them: every one names its place.
    std::vector<std::string> texts;
    const auto show = [&texts](const Warning& warning) {
        EXPECT_TRUE(warning.showPlace) << warning.text;
        texts.push_back(std::string(warning.file) + " Zeile " + std::to_string(warning.line) +
                        ": " + warning.text);
    };
    for (const Warning& warning : config.Warnings())
        show(warning);
    const FidoArea& a = *config.Find("A");
    // These four warnings do not come from reading: they are built on request from the
    // configuration and one area, which supply file name and line. The separator and the name
    // MAX.CTL are passed in because they appear in the text.
    show(FidoPathWithoutSeparatorWarning(config, a, '/'));
    show(FidoJamWarning(config, a));
    show(FidoUnknownBaseWarning(config, *config.Find("B")));
    show(FidoAddressNotListedWarning(config, a, config.AddressOf(a), "MAX.CTL"));
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "cfg Zeile 1: =~ und !~ wie im Tosser, umgekehrt zum Handbuch !",
                  "cfg Zeile 3: Variable x nennt sich selbst - alter Wert eingesetzt !",
                  "cfg Zeile 4: Befehl in ` ` nicht ausgefuehrt, leer eingesetzt !",
                  "cfg Zeile 5: Bedingung ohne ==, !=, =~ oder !~ - falsch !",
                  "cfg Zeile 7: else ohne if - uebergangen !",
                  "cfg Zeile 9: Pfad area.a ohne / - der Tosser verweigert diese Datei !",
                  "cfg Zeile 8: if ohne endif !",
                  "cfg Zeile 9: ECHOAREA A - Pfad ohne / - nicht eingetragen !",
                  "cfg Zeile 9: ECHOAREA A - JAM, fuer Maximus unlesbar - nicht eingetragen !",
                  "cfg Zeile 10: ECHOAREA B - Typ opus unbekannt - nicht eingetragen !",
                  "cfg Zeile 9: ECHOAREA A - Adresse 9:9/9 fehlt in MAX.CTL - erste Adresse !",
              }));
}

// Each file read, the includes too, may begin with a byte-order mark; only there is it one.
TEST(FidoconfigTest, ByteOrderMarksAreSkippedPerFile) {
    // The mark is placed once more inside the description of A1. There it is ordinary text and has
    // to come out unchanged, while the mark at the start of each file is removed before the first
    // keyword is recognised and gives a warning for that file.
    const std::string bom = "\xEF\xBB\xBF";
    const Files files{
        {"/etc/fido/config", bom + "EchoArea M1 /m/m1\ninclude /etc/fido/areas\n"},
        {"/etc/fido/areas", bom + "EchoArea A1 /m/a1 -d \"" + bom + "x\"\n"},
    };
    const FidoconfigResult result = ReadFiles(files);
    const Fidoconfig& config = Config(result);
    EXPECT_EQ(Summary(config), "E M1 /m/m1 Squish\nE A1 /m/a1 Squish -d <\xEF\xBB\xBFx>\n");
    EXPECT_EQ(WarningSummary(config), W(1, WarningKind::ByteOrderMark) +
                                          W(1, WarningKind::ByteOrderMark, "/etc/fido/areas"));
}

// The comment character set in one file stays in force in the files it includes, so the ; in links
// cuts its line there. The include in the false branch names a file that the map does not have:
// were it opened, the whole read would end in an error.
TEST(FidoconfigTest, Includes) {
    Files files{
        {"/etc/fido/config",
         "EchoArea M1 /m/m1\ninclude [configdir]areas\nEchoArea M2 /m/m2 -d x\n"
         "if 1==2\ninclude missing\nendif\n"},
        {"/etc/fido/areas", "CommentChar ;\nEchoArea A1 /m/a1\ninclude links\nEchoArea A2 /m/a2"},
        {"links", "EchoArea L1 /m/l1 ; # stays\n"},
    };
    const FidoconfigResult result = ReadFiles(files);
    const Fidoconfig& config = Config(result);
    EXPECT_EQ(Summary(config),
              "E M1 /m/m1 Squish\nE A1 /m/a1 Squish\nE L1 /m/l1 Squish\nE A2 /m/a2 Squish\n"
              "E M2 /m/m2 Squish -d <x>\n");
    const FidoArea& l1 = *config.Find("L1");
    EXPECT_EQ(config.FileName(l1.file), "links");
    EXPECT_EQ(l1.line, 1);
    const FidoArea& a2 = *config.Find("A2");
    EXPECT_EQ(config.FileName(a2.file), "/etc/fido/areas");
    EXPECT_EQ(a2.line, 4);
}

TEST(FidoconfigTest, IncludeFailuresNameTheFile) {
    Files chain;
    std::vector<std::string> deepest;
    // Each file includes the next. The main file f0 is no include, so f1 to f64 are the 64 allowed
    // and f65 is refused before it is read. The expected chain lists f0 to f65, 66 names, and the
    // files above that number are never reached.
    for (int i = 0; i < 70; ++i) {
        chain["f" + std::to_string(i)] = "include f" + std::to_string(i + 1) + "\n";
        if (i <= 65) deepest.push_back("f" + std::to_string(i));
    }
    std::string deepChain = "f0";
    for (int i = 1; i <= 65; ++i)
        deepChain += " > f" + std::to_string(i);
    struct Expected {
        IncludeError::Kind kind;
        std::string file;
        std::string status;  // the run's error line
        std::string includedFrom;
        std::int64_t line;
        std::string warnings;  // found before the error
        std::vector<std::string> chain = {};
    };
    const struct {
        const char* name;
        Files files;
        std::string main;
        Expected expected;
    } cases[] = {
        {"main file missing",
         {},
         "cfg",
         {IncludeError::Kind::CannotOpen, "cfg", "cfg: open: No such file or directory", "", 0,
          ""}},
        {"include missing",
         {{"cfg", "EchoArea A /m/a\nendif\ninclude [configdir]gone"}},
         "cfg",
         {IncludeError::Kind::CannotOpen, "./gone",
          "./gone: open: No such file or directory (include in cfg line 3)", "cfg", 3,
          W(2, WarningKind::FidoconfigCondition, "cfg")}},
        {"include of a directory",
         {{"cfg", "include /etc/"}},
         "cfg",
         {IncludeError::Kind::CannotOpen, "/etc/",
          "/etc/: open: Is a directory (include in cfg line 1)", "cfg", 1, ""}},
        {"includes itself",
         {{"cfg", "include cfg"}},
         "cfg",
         {IncludeError::Kind::Loop,
          "cfg",
          "cfg: include: include loop: cfg > cfg (include in cfg line 1)",
          "cfg",
          1,
          "",
          {"cfg", "cfg"}}},
        {"loop through another",
         {{"cfg", "include a"}, {"a", "endif\ninclude cfg"}},
         "cfg",
         {IncludeError::Kind::Loop,
          "cfg",
          "cfg: include: include loop: cfg > a > cfg (include in a line 2)",
          "a",
          2,
          W(1, WarningKind::FidoconfigCondition, "a"),
          {"cfg", "a", "cfg"}}},
        // The chain starts where the loop does.
        {"loop below the main file",
         {{"cfg", "include a"}, {"a", "include b"}, {"b", "\ninclude a"}},
         "cfg",
         {IncludeError::Kind::Loop,
          "a",
          "a: include: include loop: a > b > a (include in b line 2)",
          "b",
          2,
          "",
          {"a", "b", "a"}}},
        // 64 includes within each other are read; the 65th is too deep.
        {"too deep",
         chain,
         "f0",
         {IncludeError::Kind::TooDeep, "f65",
          "f65: include: includes nested deeper than 64: " + deepChain + " (include in f64 line 1)",
          "f64", 1, "", deepest}},
    };
    for (const auto& c : cases) {
        const FidoconfigResult result = ReadFiles(c.files, UnixOptions(), c.main);
        const auto* error = std::get_if<IncludeError>(&result);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->kind, c.expected.kind) << c.name;
        EXPECT_EQ(error->file, c.expected.file) << c.name;
        EXPECT_EQ(error->status.ToString(), c.expected.status) << c.name;
        EXPECT_EQ(error->includedFrom, c.expected.includedFrom) << c.name;
        EXPECT_EQ(error->line, c.expected.line) << c.name;
        EXPECT_EQ(WarningSummary(error->warnings), c.expected.warnings) << c.name;
        EXPECT_EQ(error->chain, c.expected.chain) << c.name;
    }
}

TEST(FidoconfigTest, ReadErrorNamesTheFileAndAnIncludeOnlyWhereThereIsOne) {
    // The failure point of 70000 lies inside the long comment line, well behind the first area.
    // The read has then begun normally, and that area must not turn the error into a successful
    // result.
    const std::string text = "EchoArea A /m/a\n" + std::string(100000, '#') + "\n";
    for (const bool included : {false, true}) {
        // With an include, only "cfg" gets a working stream and "areas" fails. Without one, "cfg"
        // itself falls through to the failing stream, so both runs use the same opener.
        const FileOpener opener = [&](const std::string& path) {
            OpenedFile opened;
            if (path == "cfg" && included) {
                opened.stream = std::make_unique<std::istringstream>("include areas\n");
            } else {
                opened.stream = std::make_unique<FailingStream>(text, 70000);
            }
            return opened;
        };
        const FidoconfigResult result = Fidoconfig::Read("cfg", opener, UnixOptions());
        const auto* error = std::get_if<IncludeError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, IncludeError::Kind::ReadFailed);
        EXPECT_EQ(error->file, included ? "areas" : "cfg");
        EXPECT_EQ(error->includedFrom, included ? "cfg" : "");
        EXPECT_EQ(error->line, included ? 1 : 0);
        // The read's own status, where the include is.
        EXPECT_EQ(error->status.ToString(), FailingBuffer::Failure().ToString() +
                                                (included ? " (include in cfg line 1)" : ""));
    }
}

// Every text puts something unusable between areas A and B, and the same two areas are expected
// from all of them. What has to hold is that a line too long to keep takes its continuations with
// it, yet the next independent line is read normally. Pieces joined by continuation count as one
// line: 200000 and 100000 characters make 300000. The warning stands at the line where the long
// one began.
TEST(FidoconfigTest, BadInputLosesNothingElse) {
    const struct {
        const char* name;
        std::string text;
        std::string warnings;
    } cases[] = {
        {"a line of a megabyte",
         "EchoArea A /m/a\nEchoArea X /m/" + std::string(1 << 20, 'x') + "\nEchoArea B /m/b",
         W(2, WarningKind::FidoconfigBrokenLine)},
        {"continued past the limit",
         "EchoArea A /m/a\n" + std::string(200000, 'x') + " \\\n" + std::string(100000, 'y') +
             "\nEchoArea B /m/b",
         W(2, WarningKind::FidoconfigBrokenLine)},
        // Every piece of a cut line, continuations included, goes with it.
        {"a cut comment continued",
         "EchoArea A /m/a\n#" + std::string(300000, 'c') +
             " \\\nEchoArea X /m/x \\\r\n"
             "EchoArea Y /m/y\nEchoArea B /m/b",
         W(2, WarningKind::FidoconfigBrokenLine)},
        {"cut one character before the continuation",
         "EchoArea A /m/a\n#" + std::string(kFidoLineLimit, 'c') +
             " \\\nEchoArea X /m/x\n"
             "EchoArea B /m/b",
         W(2, WarningKind::FidoconfigBrokenLine)},
        {"a continuation past the limit, itself continued",
         "EchoArea A /m/a\n#" + std::string(200000, 'x') + " \\\n" + std::string(100000, 'y') +
             " \\\nEchoArea X /m/x\nEchoArea B /m/b",
         W(2, WarningKind::FidoconfigBrokenLine)},
        {"binary junk", "EchoArea A /m/a\n\x01\xff\x00\xfe junk\r\x1a\nEchoArea B /m/b"s,
         W(2, WarningKind::FidoconfigBrokenLine) + W(2, WarningKind::FidoconfigRefused)},
        // Quotes around nothing leave no tag.
        {"a quoted empty tag", "EchoArea A /m/a\nEchoArea \"\" /m/x\nEchoArea B /m/b",
         W(2, WarningKind::FidoconfigBrokenLine)},
    };
    for (const auto& c : cases) {
        const Files files{{"/etc/fido/config", c.text}};
        const FidoconfigResult result = ReadFiles(files);
        const Fidoconfig& config = Config(result);
        EXPECT_EQ(Summary(config), "E A /m/a Squish\nE B /m/b Squish\n") << c.name;
        EXPECT_EQ(WarningSummary(config), c.warnings) << c.name;
    }
}

// Serves bytes without end, as a device does.
class EndlessBuffer : public std::streambuf {
  public:
    // Round brackets are needed: they ask for 4096 copies of the byte, whereas braces would make a
    // string of two characters.
    explicit EndlessBuffer(char byte) : block_(4096, byte) {}

  protected:
    // Called whenever the block has been consumed, it sets the read pointers back over the same
    // block and so never reports the end. The conversion by to_int_type keeps a byte with the high
    // bit set from being mistaken for end of file.
    int_type underflow() override {
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        return traits_type::to_int_type(block_[0]);
    }

  private:
    std::string block_;
};

class EndlessStream : public std::istream {
  public:
    // The base class is constructed before buffer_, so it first gets a null buffer, which sets its
    // bad bit. Setting the real buffer in the body also clears that state. Passing the buffer's
    // address and leaving out this call would hand the base an object that does not exist yet.
    explicit EndlessStream(char byte) : std::istream(nullptr), buffer_(byte) { rdbuf(&buffer_); }

  private:
    EndlessBuffer buffer_;
};

// Each limit ends the read where it is passed, naming file, line and limit; up to it, nothing.
TEST(FidoconfigTest, LimitsEndTheReadWhereTheyArePassed) {
    Files doubling;  // forty files, each including the next twice
    for (int i = 0; i < 40; ++i) {
        const std::string next = "f" + std::to_string(i + 1);
        std::string text = "include " + next + "\n";
        text += text;
        doubling["f" + std::to_string(i)] = text;
    }
    doubling["f40"] = "EchoArea A /m/a\n";
    const std::string large(130000, 'c');
    std::string copies = "set c=" + large + "\n";
    for (int i = 0; i < 4000; ++i)
        copies += "set v" + std::to_string(i) + "=[c]\n";
    std::string doublingVariable = "set a=" + std::string(1000, 'x') + "\n";
    for (int i = 0; i < 10; ++i)
        doublingVariable += "set a=[a][a]\n";
    std::string longLines = "set c=" + std::string(1000, 'c') + "\n";
    for (int i = 0; i < 100; ++i)
        longLines += "EchoArea A" + std::to_string(i) + " /m/[c]\n";
    const std::string areas = "EchoArea A /m/a\nEchoArea B /m/b\n";  // 32 bytes

    FidoconfigLimits bytes;
    bytes.bytesRead = 100;
    FidoconfigLimits expanded;
    expanded.expanded = 10000;
    struct Expected {
        ReadLimit limit;
        std::uint64_t value;
        std::string file;
        std::int64_t lineInFile;
        std::string includedFrom;
        std::int64_t line;
    };
    const struct {
        const char* name;
        Files files;
        FidoconfigLimits limits;
        // Braces without content make an empty optional here, not an Expected filled with zeros.
        std::optional<Expected> expected;  // none: read to the end
    } cases[] = {
        {"doubling includes",
         doubling,
         {},
         Expected{ReadLimit::FilesRead, 10000, "f39", 0, "f38", 1}},
        {"copies of a large variable",
         {{"cfg", copies}},
         {},
         Expected{ReadLimit::Variables, 1 << 20, "cfg", 9, "", 0}},
        {"a doubling variable",
         {{"cfg", doublingVariable}},
         {},
         Expected{ReadLimit::ExpandedLine, std::uint64_t{256} * 1024, "cfg", 10, "", 0}},
        {"short lines, long expansions",
         {{"cfg", longLines}},
         expanded,
         Expected{ReadLimit::Expanded, 10000, "cfg", 11, "", 0}},
        // 10 bytes of the main file and 90 of the include.
        {"bytes: exactly the budget",
         {{"cfg", "include a\n"}, {"a", areas + areas + areas.substr(0, 26)}},
         bytes,
         {}},
        {"bytes: one more, within a line",
         {{"cfg", "include a\n"}, {"a", areas + areas + areas.substr(0, 27)}},
         bytes,
         Expected{ReadLimit::BytesRead, 100, "a", 6, "cfg", 1}},
        {"bytes: the budget ends with a line, another follows",
         {{"cfg", "include a\n"},
          {"a", areas + areas + "EchoArea C /m/" + std::string(11, 'c') + "\nEchoArea D /m/d\n"}},
         bytes,
         Expected{ReadLimit::BytesRead, 100, "a", 6, "cfg", 1}},
    };
    for (const auto& c : cases) {
        FidoconfigOptions options = UnixOptions();
        options.limits = c.limits;
        // The files of the doubling case are all named f with a number, so a case without "cfg"
        // starts at f0.
        const std::string main = c.files.count("cfg") != 0 ? "cfg" : "f0";
        const FidoconfigResult result = ReadFiles(c.files, options, main);
        const auto* error = std::get_if<IncludeError>(&result);
        if (!c.expected) {
            EXPECT_EQ(error, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->kind, IncludeError::Kind::OverLimit) << c.name;
        EXPECT_EQ(error->limit, c.expected->limit) << c.name;
        EXPECT_EQ(error->limitValue, c.expected->value) << c.name;
        EXPECT_EQ(error->file, c.expected->file) << c.name;
        // There are two places in the error: file and lineInFile say where the limit was passed,
        // includedFrom and line say which include led there.
        EXPECT_EQ(error->lineInFile, c.expected->lineInFile) << c.name;
        EXPECT_EQ(error->includedFrom, c.expected->includedFrom) << c.name;
        EXPECT_EQ(error->line, c.expected->line) << c.name;
    }
}

// A device that never ends, as an include or as the main file, ends at the budget.
TEST(FidoconfigTest, EndlessInputEndsAtTheBudget) {
    FidoconfigOptions options = UnixOptions();
    // A smaller budget than the default keeps the test short. It has to end the read by itself,
    // since the stream never does.
    options.limits.bytesRead = 1 << 20;
    // The three bytes take different ways through the reader: line feeds make endless empty lines,
    // while NUL and x make one line that never ends and must not be collected without bound.
    for (const char byte : {'\0', '\n', 'x'}) {
        for (const bool included : {false, true}) {
            const FileOpener opener = [&](const std::string& path) {
                OpenedFile opened;
                if (path == "cfg" && included) {
                    opened.stream = std::make_unique<std::istringstream>("include /dev/zero\n");
                } else {
                    opened.stream = std::make_unique<EndlessStream>(byte);
                }
                return opened;
            };
            const FidoconfigResult result = Fidoconfig::Read("cfg", opener, options);
            const auto* error = std::get_if<IncludeError>(&result);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->kind, IncludeError::Kind::OverLimit);
            EXPECT_EQ(error->limit, ReadLimit::BytesRead);
            EXPECT_EQ(error->file, included ? "/dev/zero" : "cfg");
            const std::int64_t lines = byte == '\n' ? (1 << 20) - (included ? 18 : 0) + 1 : 1;
            EXPECT_EQ(error->lineInFile, lines) << static_cast<int>(byte);
        }
    }
}

TEST(FidoconfigTest, AddressesAreComparedAsFourNumbers) {
    // The expected value of a case is a position in this list. The last entry has the largest
    // number 32 bits can hold: it must be found, and 4294967296 must be turned down rather than
    // wrap round to 0.
    const AddressList maxCtl = {"2:240/1.0", "2:240/5.3", "95:1/1.0", "4294967295:1/1.0"};
    const struct {
        std::string_view address;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"2:240/1", 0},
        {"2:240/1.0@fidonet", 0},
        {"2:240/5.3", 1},
        {"95:1/1@othernet", 2},
        {"2:240/5", std::nullopt},
        {"3:240/1", std::nullopt},
        {"240/1", std::nullopt},
        {"2:240/1.", std::nullopt},
        {"", std::nullopt},
        {"2:240/1x", std::nullopt},
        {"02:0240/01.00@fido@net", 0},
        {"4294967295:1/1", 3},
        {"4294967296:1/1", std::nullopt},
        {"2:240/1.0.0", std::nullopt},
        {"2:240:1/1", std::nullopt},
        {"2:24.0/1", std::nullopt},
        {"2:240", std::nullopt},
        {"2:240/", std::nullopt},
        {std::string_view("2:240/1\0", 8), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressTable(maxCtl).Find(c.address), c.expected) << c.address;
    // An entry that cannot be read as an address is passed over without moving the others up, so
    // the second entry still answers with 1.
    EXPECT_EQ(AddressTable({"junk", "2:240/1"}).Find("2:240/1"), 1U);
}

// Blanks and tabs separate words, runs of them as one; any other byte, a NUL or one that differs
// from a blank or a tab only in the high bit among them, is part of a word.
TEST(FidoconfigTest, SplitWords) {
    using Words = std::vector<std::string>;
    // The lengths lie beside 16, 64 and 128, where a splitter that works in blocks has its edges.
    // p15 and its tab fill 16 bytes, a63 and one more character fill 64, so a word ends just
    // before, on or behind an edge.
    const std::string w60(60, 'w');
    const std::string v65(65, 'v');
    const std::string a63(63, 'a');
    const std::string p15(15, 'p');
    const std::string q16(16, 'q');
    const std::string r127(127, 'r');
    // The length is given because the text holds a NUL. \xa0 and \x89 are a blank and a tab with
    // the high bit set and must stay inside words, so only the real blanks at offsets 3 and 8
    // separate: three words, from 0, 4 and 9.
    const std::string highBits("\xa0x\x89 y\x80\x00z \xa0\xa0\xa0\xa0\xa0\xa0\xa0\xa0\xa0", 18);
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"", {}},
        {"        ", {}},
        {"a", {"a"}},
        {"  one\ttwo  three\t", {"one", "two", "three"}},
        {"EchoArea FIDO.GER.TECHNIK /var/spool/fido/technik -b msg -d \"Rund um: Technik\" 2:240/1",
         {"EchoArea", "FIDO.GER.TECHNIK", "/var/spool/fido/technik", "-b", "msg", "-d", "\"Rund",
          "um:", "Technik\"", "2:240/1"}},
        {"12345678 abcdefgh\t\t\t\t\t\t\t\tx", {"12345678", "abcdefgh", "x"}},
        {"1234567 12345678  123456789", {"1234567", "12345678", "123456789"}},
        {highBits, {highBits.substr(0, 3), highBits.substr(4, 4), highBits.substr(9)}},
        // Long words and runs of blanks.
        {w60 + "\t     x" + std::string(70, ' ') + v65 + " z", {w60, "x", v65, "z"}},
        {a63 + 'b', {a63 + 'b'}},
        {a63 + ' ', {a63}},
        {a63 + " b", {a63, "b"}},
        {p15 + "\t" + q16 + " " + r127, {p15, q16, r127}},
    };
    for (const auto& c : cases) {
        // The vector starts with an old entry, so the comparison also shows that SplitWords
        // empties it first. That lets a caller use one vector for line after line.
        std::vector<std::string_view> words{"stale"};
        SplitWords(c.text, kBlanks, words);
        EXPECT_EQ(Words(words.begin(), words.end()), c.words) << c.text;
        // Each word is a view into the text, not a copy.
        for (const std::string_view word : words) {
            EXPECT_GE(word.data(), c.text.data());
            EXPECT_LE(word.data() + word.size(), c.text.data() + c.text.size());
        }
    }
}

// A star stands for any run, the empty one included, and a question mark for exactly one
// character, so "hpt?" does not match hpt. In abcabd against *abd the first ab is followed by c,
// and the match must be tried again further on. The pattern a*b*b needs two different b in the
// text, so ab fails.
TEST(FidoconfigTest, Wildcards) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"hpt", "hp*", true},      {"HPT", "h?t", true},     {"hpt", "hpt?", false},
        {"ru.sysop", "*.*", true}, {"abcabd", "*abd", true}, {"abc", "a*b*c*", true},
        {"ab", "a*b*b", false},    {"", "*", true},          {"x", "", false},
        {"aXbXc", "a*c*c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FidoWildcardMatch(c.text, c.pattern), c.matches) << c.text << ' ' << c.pattern;
}

// The shipped samples, with small stand-ins for the includes that do not ship.
TEST(FidoconfigTest, SampleConfigurations) {
    // The main name decides how the sample finds its files, so each sample is stored under the
    // name it is read with. This one runs without further entries.
    const Files fidoconf{{"/etc/fido/config", std::string(kSample_fidoconf_config)}};
    const FidoconfigResult plain = ReadFiles(fidoconf);
    EXPECT_EQ(Summary(Config(plain)),
              "L PERSONAL.MAIL /home/username/fido/msgbase/personal.mail Squish\n");
    EXPECT_EQ(Config(plain).Addresses(), std::vector<std::string>{"2:5020/9999.99"});
    // Its areafixAutoCreate lines are no keywords of the reader's any more.
    EXPECT_EQ(WarningSummary(Config(plain)), W(42, WarningKind::FidoconfigRefused) +
                                                 W(43, WarningKind::FidoconfigRefused) +
                                                 W(44, WarningKind::FidoconfigRefused));

    const struct {
        char separator;
        const char* mailDir;
    } platforms[] = {{'/', "/var/spool/fido/mail"}, {'\\', "Q:\\FIDO\\MAIL"}};
    for (const auto& platform : platforms) {
        const std::string dir = "Q:\\FIDO\\bin\\husky\\";
        const Files husky{
            {"config", std::string(kSample_huskybse_config)},
            {dir + "path", std::string("set FidoMailDir=") + platform.mailDir + "\n"},
            {"nltools_cfg", "# stand-in\n"},
            {dir + "packer_internal", "Pack zip zip -9 -j -q $a $f\n"},
            {dir + "robots", "robot default\n"},
            {dir + "links", "Link 2:5030/9999.1\nAka 2:5030/9999.1\n"},
            {dir + "areas", std::string(kSample_huskybse_areas)},
            {"cc_cfg", "CarbonTo Yeti\n"},
            {"route_cfg", "Route direct 2:5030/9999.1 2:5030/9999.1\n"},
        };
        FidoconfigOptions options = UnixOptions();
        options.pathSeparator = platform.separator;
        const FidoconfigResult result = ReadFiles(husky, options, "config");
        const Fidoconfig& config = Config(result);
        // The sample's own area lines put a backslash behind the folder, whichever separator is in
        // use, so the expected paths mix both kinds when the folder is written with slashes.
        const std::string mail = std::string(platform.mailDir) + '\\';
        std::string expected = "L YETI.CC " + mail + "CC Jam -d <My personal EchoMail>\n";
        expected += "L YOUR.INFO " + mail + "INFO Jam -d <Reports>\n";
        expected += "E YETI.LOCAL " + mail + "YETI.LOCAL Jam -a 2:5030/9999 -g L\n";
        // Every area is JAM: none gives a block.
        EXPECT_EQ(Summary(config), expected) << platform.separator;
        EXPECT_TRUE(config.Find("yeti.local")->pathHasSeparator);
        EXPECT_EQ(WarningSummary(config), "");
        // The area's address has no point and the list writes it as .0. Both mean the same four
        // numbers, so the lookup answers with the first entry.
        EXPECT_EQ(
            AddressTable({"2:5030/9999.0"}).Find(config.AddressOf(*config.Find("YETI.LOCAL"))), 0U);
    }
}

}  // namespace
}  // namespace tarnvex
