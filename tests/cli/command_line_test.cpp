/*
 * Each test hands parseCommandLine a list of argument strings and compares the CommandLine it
 * returns, by its options or by its error text. Most tests are tables of cases walked by a loop,
 * so a new rule of usage is usually a new row. An empty error means the arguments were accepted;
 * every refusal expected here begins with the number of the argument at fault, counted from 1 with
 * no program name before it. One test stands apart: it reads the manual and compares its list of
 * keys with keyRows.
 */
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "core/keys.h"

namespace {

TEST(CommandLine, ReadsOptionsAndValuesInAnyOrder)
{
    struct Case {
        std::vector<std::string_view> arguments;
        Detail detail;
        std::string svgFile;  // empty for none
        std::vector<std::int32_t> values;
    };
    // A comma splits one argument into several values, so "1,2" and "3" give 1, 2, 3. A minus with
    // digits is a value even without "--". In the row with --svg and then --steps, --steps is the
    // file's name, so detail stays at its default, passes.
    const std::vector<Case> cases = {
        {{}, Detail::passes, "", {}},
        {{"3", "-1", "2"}, Detail::passes, "", {3, -1, 2}},
        {{"--steps", "1,2", "3"}, Detail::steps, "", {1, 2, 3}},
        {{"4", "--summary"}, Detail::summary, "", {4}},
        {{"--svg", "a.svg", "1"}, Detail::passes, "a.svg", {1}},
        {{"--svg=b.svg", "1"}, Detail::passes, "b.svg", {1}},
        {{"--svg", "--steps", "1"}, Detail::passes, "--steps", {1}},
        {{"--", "-5", "+6"}, Detail::passes, "", {-5, 6}},
    };
    for (const Case& c : cases) {
        const CommandLine commandLine = parseCommandLine(c.arguments);
        std::string shown;
        for (const std::string_view argument : c.arguments) {
            shown += std::string(argument) + " ";
        }
        EXPECT_EQ(commandLine.error, "") << shown;
        EXPECT_EQ(commandLine.options.detail, c.detail) << shown;
        EXPECT_EQ(commandLine.options.svgFile.value_or(""), c.svgFile) << shown;
        EXPECT_EQ(commandLine.options.values, c.values) << shown;
    }
}

// A file name that is missing or empty, after a blank or after "=", is a bad usage that
// names the option, never a file that cannot be created.
TEST(CommandLine, AFileOptionNeedsANameThatIsNotEmpty)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // The number is that of the option, not of the name: "--svg", "", "1" is refused at argument 1
    // although the empty text is argument 2. An option joined to its name by "=" counts as one
    // argument, so after --svg=a.svg the option --html= is argument 2.
    const std::vector<Case> cases = {
        {{"--html="}, "argument 1: --html needs a file name"},
        {{"1", "--svg="}, "argument 2: --svg needs a file name"},
        {{"--html", ""}, "argument 1: --html needs a file name"},
        {{"--svg", "", "1"}, "argument 1: --svg needs a file name"},
        {{"2", "--html"}, "argument 2: --html needs a file name"},
        {{"--svg=a.svg", "--html="}, "argument 2: --html needs a file name"},
        {{"--scorm"}, "argument 1: --scorm needs a file name"},
        {{"--scorm="}, "argument 1: --scorm needs a file name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error);
    }
}

// The first of --help and --version ends the reading, so nothing after it can raise an error or
// set another option. The unknown option --stpes and the x, which is no value, would both be
// refused if they were read.
TEST(CommandLine, HelpAndVersionEndTheReading)
{
    const CommandLine help = parseCommandLine({"--help", "--stpes", "x"});
    EXPECT_TRUE(help.options.help);
    EXPECT_EQ(help.error, "");

    const CommandLine version = parseCommandLine({"1", "--version", "--help"});
    EXPECT_TRUE(version.options.version);
    EXPECT_FALSE(version.options.help);
    EXPECT_EQ(version.error, "");
}

// The manual lists the player's keys as the table of keys has them, in its order: each an
// ".IP" of the keys, then what they do.
TEST(CommandLine, TheManualListsThePlayersKeysAsTheTableHasThem)
{
    std::vector<std::string> expected;
    for (const KeyRow& row : keyRows) {
        if (!row.playerKeys.empty()) {
            expected.push_back(shownKeys(row.playerKeys, KeyNames::words) + ": " + row.does);
        }
    }
    std::vector<std::string> listed;
    // If the manual cannot be opened, the loop reads nothing and listed stays empty, so the
    // comparison fails as long as the table has a row with player keys.
    std::ifstream manual(MANUAL_PATH);
    for (std::string line; std::getline(manual, line);) {
        const std::string start = ".IP \"";
        if (line.compare(0, start.size(), start) == 0) {
            // The keys lie between the opening quote and the last quote on the line. For .IP
            // "Left" start is 5 characters long and the last quote is at 9, so 9 - 5 = 4
            // characters are taken from position 5, which gives Left.
            std::string keys = line.substr(start.size(), line.rfind('"') - start.size());
            // The table has a plain minus where the manual has an escaped one. Only keys that are
            // this and nothing more are changed; an escaped minus inside a longer text stays as it
            // is.
            if (keys == "\\-") {
                keys = "-";  // the manual's minus
            }
            std::string does;
            // Only the line right after .IP is taken, so the manual must keep what the keys do on
            // one line. Reading it here also moves the outer loop past it.
            std::getline(manual, does);
            listed.push_back(keys.append(": ").append(does));
        }
    }
    // Comparing whole vectors checks the order and the number of rows too, so a key that is
    // missing, extra or moved fails.
    EXPECT_EQ(listed, expected);
}

// --moves takes its moves as one argument, after a blank or "=", and goes with --json,
// --form and --fix in any order; the moves themselves are read by the run, which knows
// how many values there are. --moves-file names a file of them, which the run reads.
TEST(CommandLine, MovesGoWithAFormAFixAndJson)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string moves;
        SortForm form;
        bool fix;
        bool json;
    };
    const std::vector<Case> cases = {
        {{"--moves", "x0 k1,e", "1", "2", "3"}, "x0 k1,e", SortForm::both, false, false},
        {{"--moves=s", "1"}, "s", SortForm::both, false, false},
        {{"1", "--form", "textbook", "--moves", "k0"}, "k0", SortForm::textbook, false, false},
        {{"--form=earlyEnd", "--fix", "--moves", "q", "--json"},
         "q",
         SortForm::earlyEnd,
         true,
         true},
        {{"--moves", "e", "--form", "shorterPasses", "--fix"},
         "e",
         SortForm::shorterPasses,
         true,
         false},
        {{"--moves", "--steps"}, "--steps", SortForm::both, false, false},
    };
    // The moves file "-" is standard input, so this is accepted only because the values 2 and 1
    // are given as arguments; the table of refusals below has such a line without values.
    const CommandLine fromFile =
        parseCommandLine({"--fix", "--moves-file", "-", "--json", "2", "1"});
    EXPECT_EQ(fromFile.error, "");
    EXPECT_EQ(fromFile.options.movesFile.value_or("none"), "-");
    EXPECT_FALSE(fromFile.options.moves);
    EXPECT_TRUE(fromFile.options.fix && fromFile.options.json);
    EXPECT_EQ(parseCommandLine({"--moves-file=m.txt", "--form", "textbook"}).options.movesFile,
              "m.txt");
    for (const Case& c : cases) {
        const CommandLine commandLine = parseCommandLine(c.arguments);
        EXPECT_EQ(commandLine.error, "") << c.moves;
        EXPECT_EQ(commandLine.options.moves.value_or("none"), c.moves);
        EXPECT_EQ(commandLine.options.form, c.form) << c.moves;
        EXPECT_EQ(commandLine.options.fix, c.fix) << c.moves;
        EXPECT_EQ(commandLine.options.json, c.json) << c.moves;
    }
}

// --scorm makes the package alone: any other option with it, before or after it, is a bad
// usage that names the argument where the two meet.
TEST(CommandLine, TakesScormAloneWithTheValues)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // The number is that of whichever option comes second, but the text names --scorm first in
    // both orders: --json and then --scorm=a.zip is refused at argument 2 as --scorm and --json. A
    // name given as its own argument counts, so --html after --scorm a.zip is argument 3.
    const std::vector<Case> cases = {
        {{"--scorm", "a.zip", "--", "5", "-1"}, ""},
        {{"5", "1", "--scorm=a.zip"}, ""},
        {{"--scorm", "a.zip", "--html", "a.html"},
         "argument 3: --scorm and --html cannot be used together"},
        {{"--json", "--scorm=a.zip"}, "argument 2: --scorm and --json cannot be used together"},
        {{"--scorm=a.zip", "--play", "1"},
         "argument 2: --scorm and --play cannot be used together"},
        {{"--moves", "s", "--scorm", "a.zip"},
         "argument 3: --scorm and --moves cannot be used together"},
        {{"--scorm", "a.zip", "--color=never"},
         "argument 3: --scorm and --color cannot be used together"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.error, c.error) << c.arguments[0];
        if (c.error.empty()) {
            EXPECT_EQ(line.options.scormFile, "a.zip");
        }
    }
    // --help is the exception to --scorm standing alone: it ends the reading instead of clashing.
    EXPECT_EQ(parseCommandLine({"--scorm", "a.zip", "--help"}).options.help, true);
}

// What --moves cannot go with, and what needs it, is a bad usage that names the argument.
TEST(CommandLine, RefusesMovesWithWhatShowsTheSortAndAFormWithoutMoves)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // A clash is named at the second of the two options. That --form or --fix lacks its moves can
    // be known only once all arguments are read, since --moves may follow them; when both lack
    // them, --fix is the one named, here at argument 3. Moves made only of blanks, commas, tabs or
    // newlines hold no move. An unknown form is shown with its control bytes written out as text.
    const std::vector<Case> cases = {
        {{"--moves", "s", "--play"}, "argument 3: --moves and --play cannot be used together"},
        {{"--steps", "--moves=s"}, "argument 2: --moves and --steps cannot be used together"},
        {{"--moves=s", "--summary"}, "argument 2: --moves and --summary cannot be used together"},
        {{"--svg", "a.svg", "--moves=s"}, "argument 3: --moves and --svg cannot be used together"},
        {{"--moves=s", "--html=a.html"}, "argument 2: --moves and --html cannot be used together"},
        {{"--moves"}, "argument 1: --moves needs a value"},
        {{"--moves="}, "argument 1: --moves needs a value"},
        {{"--moves", "s", "--moves", "e"}, "argument 3: --moves is given twice"},
        {{"--moves", "s", "--form"}, "argument 3: --form needs a value"},
        {{"--moves", "s", "--form", "Both"},
         "argument 3: unknown form 'Both' (textbook, earlyEnd, shorterPasses or both)"},
        {{"--form=bubble\x1b", "--moves", "s"},
         "argument 1: unknown form 'bubble\\x1b' (textbook, earlyEnd, shorterPasses or both)"},
        {{"--form", "both", "1"}, "argument 1: --form is used only with --moves"},
        {{"--form", "both", "--fix", "1"}, "argument 3: --fix is used only with --moves"},
        {{"--fix", "--json"}, "argument 1: --fix is used only with --moves"},
        {{"--moves", " "}, "argument 1: --moves holds no move"},
        {{"--moves=,\n\t", "1"}, "argument 1: --moves holds no move"},
        {{"--moves", "s", "--moves-file", "m"},
         "argument 3: --moves and --moves-file cannot be used together"},
        {{"--moves-file=m", "--moves", "s"},
         "argument 2: --moves and --moves-file cannot be used together"},
        {{"--moves-file", "m", "--play"},
         "argument 3: --moves-file and --play cannot be used together"},
        {{"--svg=a.svg", "--moves-file", "m"},
         "argument 2: --moves-file and --svg cannot be used together"},
        {{"--moves-file"}, "argument 1: --moves-file needs a value"},
        {{"--fix", "--moves-file", "-"},
         "argument 2: --moves-file - reads the moves from standard input, so the values must "
         "be arguments"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error);
    }
}

// --color takes its WHEN after "=", by the names GNU programs give it, and alone means
// always; without it the choice is automatic.
TEST(CommandLine, ColorTakesWhenAsGnuProgramsDo)
{
    struct Case {
        std::vector<std::string_view> arguments;
        ColourWhen colour;
    };
    // --color does not take the next argument, so in --color 1 the 1 stays a value. The names
    // reduce to three choices; automatic is also the default, so the rows for auto, tty and if-tty
    // check that the name is accepted rather than that it changes anything.
    const std::vector<Case> cases = {
        {{"1"}, ColourWhen::automatic},
        {{"--color", "1"}, ColourWhen::always},
        {{"--color=always"}, ColourWhen::always},
        {{"--color=yes"}, ColourWhen::always},
        {{"--color=force"}, ColourWhen::always},
        {{"1", "--color=never"}, ColourWhen::never},
        {{"--color=no"}, ColourWhen::never},
        {{"--color=none"}, ColourWhen::never},
        {{"--color=auto", "--json"}, ColourWhen::automatic},
        {{"--color=tty"}, ColourWhen::automatic},
        {{"--color=if-tty"}, ColourWhen::automatic},
        {{"--play", "--color=never"}, ColourWhen::never},
    };
    for (const Case& c : cases) {
        const CommandLine commandLine = parseCommandLine(c.arguments);
        EXPECT_EQ(commandLine.error, "") << c.arguments[0];
        EXPECT_EQ(commandLine.options.colour, c.colour) << c.arguments[0];
    }
}

// A WHEN that is none of them, or empty, is bad usage in one line that names it; a WHEN
// after a blank is no WHEN of --color, but a value.
TEST(CommandLine, RefusesAColorWhenOfNoneOfItsChoices)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // The names are matched by exact case, so Always is refused. Control bytes are written out as
    // text, the newline as \x0a, which keeps the message on one line. In --color always the option
    // itself is accepted and the refusal is at argument 2, where always is read as a value.
    const std::vector<Case> cases = {
        {{"--color=sometimes"}, "argument 1: --color takes always, never or auto, not 'sometimes'"},
        {{"1", "--color=Always"}, "argument 2: --color takes always, never or auto, not 'Always'"},
        {{"--color="}, "argument 1: --color takes always, never or auto, not ''"},
        {{"--color=\x1b[31m\n"},
         R"(argument 1: --color takes always, never or auto, not '\x1b[31m\x0a')"},
        {{"--color", "always"},
         "argument 2: 'always' is not a value (a value is an optional sign and digits)"},
        {{"--colour=never"},
         "argument 1: unknown option '--colour=never' (bubble_trace --help lists the options)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error);
    }
}

// Any option given again is a slip: a bad usage that names it where it comes again, before
// what a second one would mean is looked at.
TEST(CommandLine, RefusesAnOptionGivenTwice)
{
    // The loop below finds the repeated option by looking back from the end, so in each row it
    // must be the last option, and a value after it must not begin with "--".
    const std::vector<std::vector<std::string_view>> twice = {
        {"--fix", "--moves", "s", "--fix"},
        {"--moves", "s", "--json", "--json"},
        {"--steps", "1", "--steps"},
        {"--summary", "--summary"},
        {"--play", "--play"},
        {"--moves", "s", "--form", "both", "--form=textbook"},
        {"--moves-file", "m", "--moves-file=n", "1"},
        {"--svg=a.svg", "--svg", "b.svg"},
        {"--html", "a.html", "--html", "a.html"},
        {"--scorm", "a.zip", "--scorm=b.zip", "1"},
    };
    for (const std::vector<std::string_view>& arguments : twice) {
        // Kept as a number counted from 1, as the messages count, so the argument itself is at
        // last - 1.
        std::size_t last = arguments.size();
        // rfind from position 0 can match only at the start, which makes it a test for a prefix.
        // For --svg=a.svg, --svg, b.svg the search goes from 3 to 2, and argument 2 is expected.
        // Each row must hold an option, as nothing else stops the loop.
        while (arguments[last - 1].rfind("--", 0) != 0) {
            --last;  // the second is the last option, before any value it takes
        }
        // The message gives the option without its value: --form=textbook becomes --form. With no
        // "=" find returns npos and substr keeps the whole argument.
        const std::string name(arguments[last - 1].substr(0, arguments[last - 1].find('=')));
        EXPECT_EQ(parseCommandLine(arguments).error,
                  "argument " + std::to_string(last) + ": " + name + " is given twice")
            << name;
    }
    // A value that looks like an option is no option given.
    EXPECT_EQ(parseCommandLine({"--svg", "--steps", "--steps", "1"}).error, "");
    // The first --fix is the text of the moves, so the second is the only option of that name, and
    // it is valid because --moves was given.
    EXPECT_EQ(parseCommandLine({"--moves", "--fix", "--fix", "1"}).error, "");
}

}  // namespace

namespace {

// --lesson with --html, or with --results and its file of codes, --json or --csv.
TEST(CommandLine, ReadsALessonsOptions)
{
    const CommandLine page = parseCommandLine({"--html", "a.html", "--lesson", "l.txt"});
    EXPECT_EQ(page.error, "");
    EXPECT_EQ(page.options.lessonFile.value_or(""), "l.txt");
    EXPECT_EQ(page.options.htmlFile.value_or(""), "a.html");
    EXPECT_FALSE(page.options.results);
    // The file of codes stands before --results, so a plain word cannot be judged as a value until
    // all the options are known.
    const CommandLine results = parseCommandLine({"codes.txt", "--lesson=l.txt", "--results"});
    EXPECT_EQ(results.error, "");
    EXPECT_TRUE(results.options.results);
    EXPECT_EQ(results.options.codesFile.value_or(""), "codes.txt");
    EXPECT_FALSE(results.options.csv);
    const CommandLine csv = parseCommandLine({"--results", "--csv", "--lesson", "l", "--", "-"});
    EXPECT_EQ(csv.error, "");
    EXPECT_TRUE(csv.options.csv);
    EXPECT_EQ(csv.options.codesFile.value_or(""), "-");
    const CommandLine input = parseCommandLine({"--results", "--json", "--lesson", "l"});
    EXPECT_EQ(input.error, "");
    EXPECT_TRUE(input.options.json);
    EXPECT_FALSE(input.options.codesFile);
    // Standard input can serve only one of the two: a lesson from there goes with --html, and with
    // --results only when the codes come from a named file.
    EXPECT_EQ(parseCommandLine({"--lesson", "-", "--html", "a.html"}).error, "");
    EXPECT_EQ(parseCommandLine({"--lesson", "-", "--results", "codes"}).error, "");
}

TEST(CommandLine, RefusesALessonWithWhatMakesNoSenseWithIt)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // For surplus arguments the number is that of the first one too many: the first value with a
    // lesson, but the second file with --results, so a, b, c after --results --lesson l is refused
    // at b, argument 5. When lesson and codes would both come from standard input, the number is
    // that of whichever of --lesson and --results comes second, whether the "-" of the codes is
    // written or implied.
    const std::vector<Case> cases = {
        {{"--lesson"}, "argument 1: --lesson needs a file name"},
        {{"--lesson="}, "argument 1: --lesson needs a file name"},
        {{"--lesson", "a", "--lesson", "b"}, "argument 3: --lesson is given twice"},
        {{"--results", "--results"}, "argument 2: --results is given twice"},
        {{"--csv", "--csv"}, "argument 2: --csv is given twice"},
        {{"--lesson", "l"}, "argument 1: --lesson needs --html FILE or --results"},
        {{"--results"}, "argument 1: --results needs --lesson FILE"},
        {{"codes", "--results"}, "argument 2: --results needs --lesson FILE"},
        {{"--csv", "1"}, "argument 1: --csv is used only with --results"},
        {{"--lesson", "l", "--html", "a", "--csv"},
         "argument 5: --csv is used only with --results"},
        {{"--results", "--lesson", "l", "--json", "--csv"},
         "argument 5: --json and --csv cannot be used together"},
        {{"--csv", "--json", "--results", "--lesson", "l"},
         "argument 2: --json and --csv cannot be used together"},
        {{"--steps", "--lesson", "l", "--html", "a"},
         "argument 2: --lesson and --steps cannot be used together"},
        {{"--lesson", "l", "--html", "a", "--summary"},
         "argument 5: --lesson and --summary cannot be used together"},
        {{"--lesson", "l", "--html", "a", "--json"},
         "argument 5: --lesson and --json cannot be used together"},
        {{"--lesson", "l", "--svg", "a"}, "argument 3: --lesson and --svg cannot be used together"},
        {{"--lesson", "l", "--html", "a", "--color"},
         "argument 5: --lesson and --color cannot be used together"},
        {{"--results", "--lesson", "l", "--html", "a"},
         "argument 4: --results and --html cannot be used together"},
        {{"--results", "--lesson", "l", "--play"},
         "argument 4: --results and --play cannot be used together"},
        {{"--moves", "s", "--results", "--lesson", "l"},
         "argument 4: --moves and --lesson cannot be used together"},
        {{"--lesson", "l", "--html", "a", "--moves-file", "m"},
         "argument 5: --moves-file and --html cannot be used together"},
        {{"--form", "both", "--lesson", "l", "--html", "a"},
         "argument 1: --form is used only with --moves"},
        {{"--lesson", "l", "--html", "a", "1", "2"},
         "argument 5: a lesson's values are those of its file"},
        {{"3", "--lesson", "l", "--html", "a"},
         "argument 1: a lesson's values are those of its file"},
        {{"--results", "--lesson", "l", "a", "b"},
         "argument 5: --results reads the codes of one file"},
        {{"--results", "--lesson", "l", "a", "b", "c"},
         "argument 5: --results reads the codes of one file"},
        {{"--results", "--lesson", "-"},
         "argument 2: --lesson - reads the lesson from standard input, so the codes must come "
         "from a file"},
        {{"--lesson", "-", "--results", "-"},
         "argument 3: --lesson - reads the lesson from standard input, so the codes must come "
         "from a file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error) << c.error;
    }
}

}  // namespace
