/*
 * Turns the program's arguments into one CommandLine, its options and an error message, and builds
 * the text of --help. The arguments are read once from left to right; the first fault found ends
 * the reading with a message that names the argument by its number. Conflicts between two options
 * are tested inside the loop where the later one can be blamed at once. Rules about something that
 * may still come, such as --form before its --moves, wait for checkMoves and then checkLesson
 * after the loop. The loop leaves them small notes of what was given and where, since Options
 * itself keeps no positions.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/keys.h"
#include "core/move_rules.h"
#include "core/read_values.h"

// The help is joined from separately translated pieces, with the blank lines between paragraphs
// added outside say so that no translation has to carry them. The limits, defaults and form names
// are plain words in these texts, not taken from the constants that set them, so a change to one
// of those must be made here by hand too.
std::string usageText()
{
    // A paragraph an entry of the catalog, so that a translation may wrap each anew.
    const std::string synopsis =
        say("Usage: bubble_trace [--steps | --summary] [--json] [--svg FILE] [--html FILE]\n"
            "                    [--color[=WHEN]] [--] [VALUE...]\n"
            "       bubble_trace --play [--svg FILE] [--html FILE] [--color[=WHEN]] [--]\n"
            "                    [VALUE...]\n"
            "       bubble_trace (--moves MOVES | --moves-file FILE) [--form NAME] [--fix]\n"
            "                    [--json] [--] [VALUE...]\n") +
        say("       bubble_trace --lesson FILE (--html FILE | --results [--json | --csv]\n"
            "                    [CODES])\n") +
        say("       bubble_trace --scorm FILE [--] [VALUE...]\n");
    const std::string purpose = say(
        "Sorts the values with the bubble sort of sorting_demo and shows every pass: the pairs\n"
        "it compares (its bound), its exchanges, and the array after it, the values known to be\n"
        "in their final places after a bar. Then it shows what the input predicted beside what\n"
        "the sort did.\n");
    const std::string values = say(
        "The values come from the arguments or, when there are none, from standard input. They\n"
        "are separated by blanks, tabs, newlines or commas; each is an optional sign and decimal\n"
        "digits, from -2147483648 to 2147483647.\n");
    const std::string options =
        say("  --steps     also show each comparison, before the row of its pass; positions count\n"
            "              from 0\n"
            "  --summary   show only the predictions and the totals\n"
            "  --json      write the trace as one JSON document in place of the report: every\n"
            "              pass and comparison (at most 200 values), or with --summary only the\n"
            "              predictions and the totals\n"
            "  --svg FILE  also draw the passes as an SVG picture in FILE (at most 200 values)\n"
            "  --html FILE also write a page that replays the sort step by step in a browser\n"
            "              (at most 200 values)\n"
            "  --play      step through the sort in the terminal, in place of the report (at\n"
            "              most 200 values), with the keys listed at the end\n"
            "  --moves MOVES judge a sort made of MOVES, in place of the report: xI exchanges\n"
            "              [I] and [I + 1], kI keeps them, e ends the pass, s the sort, u takes\n"
            "              back the last move that stands; each move is said right or what\n"
            "              the form does there, then the count of the right ones and of those\n"
            "              taken back, and the wrong idea the moves show (with --json, as one\n"
            "              JSON document)\n"
            "  --moves-file FILE the same, the moves read from FILE (- for standard input,\n"
            "              the values then in the arguments)\n"
            "  --form NAME the form the moves are judged against: textbook, earlyEnd,\n"
            "              shorterPasses or both (the default)\n"
            "  --fix       make the form's move in place of each wrong one, as the page does\n"
            "  --help      show this help and exit\n"
            "  --version   show the version and exit\n"
            "  --          take every argument after it as values\n");
    // This piece and the next two go on with the list begun in options, which is why the return
    // joins them without a blank line; each has to end in a newline or the next option would run
    // on in its last line.
    const std::string colour =
        say("  --color[=WHEN] colour the report and the player: WHEN is always (--color\n"
            "              alone), never, or auto (the default), which colours only a\n"
            "              terminal and only when NO_COLOR is not set; always and never\n"
            "              win over NO_COLOR\n");
    const std::string lessons =
        say("  --lesson FILE read a lesson from FILE, one exercise a line (watch, predict,\n"
            "              compare, sort or test, and its values), and with --html write its\n"
            "              page, where the learner does each exercise in turn and gets a\n"
            "              results code\n"
            "  --results   judge the class's results codes, one a line, from CODES or\n"
            "              standard input, by the program's own rules, and show a row a\n"
            "              learner and the class's totals (with --json, as JSON); a code\n"
            "              refused is a line on standard error, and the status is then 1\n"
            "  --csv       with --results, the table as CSV, for a spreadsheet\n");
    const std::string scorm =
        say("  --scorm FILE write the page of --html, with the manifest of SCORM 1.2, into\n"
            "              the zip archive FILE, in place of the report: a learning platform\n"
            "              imports it as one lesson, whose score the page reports to it (at\n"
            "              most 200 values; no other option goes with it)\n");
    const std::string output =
        say("Rows show the array for up to 64 values. The last three lines of the output are\n"
            "\"passes: P\", \"comparisons: C\" and \"exchanges: E\". Exit status: 0 on success,\n"
            "1 when the output cannot be written or the input read, 2 on a bad value or bad\n"
            "usage.\n");
    // playKeysHelp brings its own leading newline, so none is added before it.
    return synopsis + purpose + "\n" + values + "\n" + options + colour + lessons + scorm + "\n" +
           output + playKeysHelp();
}

// The lines come from playerKeyLines, once for each KeyMode, so a change in what it gives shows in
// the help without an edit here.
std::string playKeysHelp()
{
    // The newline stands outside say, as it parts this section from whatever text the caller puts
    // before it.
    std::string text = "\n" + say("The keys of --play:") + "\n";
    for (const std::string& line : playerKeyLines(KeyNames::words, KeyMode::watching)) {
        text += "  " + line + "\n";
    }
    text += say("And while sorting it yourself (y):") + "\n";
    for (const std::string& line : playerKeyLines(KeyNames::words, KeyMode::yourself)) {
        text += "  " + line + "\n";
    }
    return text;
}

namespace {

// Tells values from options by the first two characters, so that a negative number is not taken
// for an option: "-7" and "-7,3" hold values, "-x" and "--steps" do not.
bool holdsValues(std::string_view argument)
{
    // The size is tested first, which keeps argument[0] and argument[1] in range: an empty
    // argument and a lone "-" count as values. With --results, that lets "-" stand for standard
    // input as the file of codes. An argument with a plus sign, such as "+5", passes by not
    // starting with a minus.
    return argument.size() < 2 || argument[0] != '-' || (argument[1] >= '0' && argument[1] <= '9');
}

// The value of the option of this name, "--svg", "--html", "--lesson", "--scorm", "--moves",
// "--moves-file" or "--form" (whose value is kept in form); nullptr for any other.
std::optional<std::string>* valueOption(std::string_view name, Options& options,
                                        std::optional<std::string>& form)
{
    // The pointer leads into the caller's own options or form, so writing through it sets the
    // option. The caller also compares it with the addresses of those fields to learn which option
    // it has.
    return name == "--svg"          ? &options.svgFile
           : name == "--html"       ? &options.htmlFile
           : name == "--lesson"     ? &options.lessonFile
           : name == "--scorm"      ? &options.scormFile
           : name == "--moves"      ? &options.moves
           : name == "--moves-file" ? &options.movesFile
           : name == "--form"       ? &form
                                    : nullptr;
}

// formNamed is the form of this name, if any.
std::optional<SortForm> formNamed(std::string_view name)
{
    // The names are those ruleName gives, so this lookup needs no list of its own. The message for
    // an unknown form does spell the names out, and has to be kept in step with sortForms.
    for (const SortForm form : sortForms) {
        if (name == ruleName(ruleOf(form))) {
            return form;
        }
    }
    return std::nullopt;
}

// colourNamed is the choice of --color=WHEN of this name, or of a name that GNU programs
// take for it, if any.
std::optional<ColourWhen> colourNamed(std::string_view name)
{
    // The match is exact, capitals included: "Always" finds nothing, and neither does the empty
    // text of "--color=".
    const struct {
        std::string_view name;
        ColourWhen when;
    } names[] = {{"always", ColourWhen::always},
                 {"yes", ColourWhen::always},
                 {"force", ColourWhen::always},
                 {"never", ColourWhen::never},
                 {"no", ColourWhen::never},
                 {"none", ColourWhen::never},
                 {"auto", ColourWhen::automatic},
                 {"tty", ColourWhen::automatic},
                 {"if-tty", ColourWhen::automatic}};
    for (const auto& named : names) {
        if (name == named.name) {
            return named.when;
        }
    }
    return std::nullopt;
}

// checkMoves holds --form and --fix (the last given of them, mixed, at argument mixedAt)
// to --moves or --moves-file, which they need, once all the arguments are read; and
// --moves-file -, at argument fileAt, to values in the arguments, since it reads standard input.
std::string checkMoves(const Options& options, const std::string& mixed, const std::string& mixedAt,
                       const std::string& fileAt)
{
    // mixed is empty unless --form or --fix was given. For "--form both 3 1" it is "--form" and
    // mixedAt is "1", so the message points at the option and not at the end of the line.
    if (!options.moves && !options.movesFile && !mixed.empty()) {
        return say("argument %1$s: %2$s is used only with --moves", {mixedAt, mixed});
    }
    // An option not given does not compare equal to "-", so no separate test for its presence is
    // needed.
    if (options.movesFile == "-" && options.values.empty()) {
        return say("argument %1$s: --moves-file - reads the moves from standard input, so the "
                   "values must be arguments",
                   {fileAt});
    }
    return "";
}

// holdsAMove is whether text, the value of --moves, holds a token, which may be a move.
bool holdsAMove(std::string_view text)
{
    // One token is enough; whether it is a move that can be made is not judged here.
    TokenReader reader{text};
    return nextToken(reader).has_value();
}

// Where the options of a lesson were given, each by its argument's number from 1; 0 where
// not given.
struct LessonArguments {
    // Zero can mean not given because the arguments are counted from 1, and it also loses every
    // std::max in checkLesson, so the later of two arguments comes out without a special case.
    std::size_t lesson = 0;
    std::size_t results = 0;
    std::size_t csv = 0;
    // Options holds --json as a bool alone; the number is kept here for the message about --csv.
    std::size_t json = 0;
    std::size_t values = 0;  // the first argument of values, or the second of codes
    std::string outside;     // the last option given that a lesson does not mix with
    // Set together with outside, so it is nonzero exactly when outside holds a name.
    std::size_t outsideAt = 0;
};

// notWithLesson is whether the option of this name does not mix with --lesson (or, where
// results, --results).
bool notWithLesson(std::string_view name, bool results)
{
    // --csv is left out because checkLesson has its own rules for it, and --scorm because the loop
    // in parseCommandLine already refuses it beside any other option.
    constexpr std::string_view names[] = {"--steps",
                                          "--summary",
                                          "--svg",
                                          "--play",
                                          "--moves",
                                          "--moves-file",
                                          "--form",
                                          "--fix",
                                          "--color"};
    // The last test depends on the use of the lesson: --html is the output of a lesson's page but
    // has no part in --results, while --json goes with --results and not with the page.
    return std::find(std::begin(names), std::end(names), name) != std::end(names) ||
           name == (results ? "--html" : "--json");
}

// checkLesson holds --lesson, --results and --csv to each other and to the other options,
// once all the arguments are read; each message names the later of the two arguments.
std::string checkLesson(const Options& options, const LessonArguments& given)
{
    // For a rule about one argument the second number is passed as 0, which leaves the first as it
    // is.
    const auto at = [](std::size_t a, std::size_t b) { return std::to_string(std::max(a, b)); };
    // With both --lesson and --results given, the later one counts, though the message below then
    // names --results. For "--steps --lesson f --html p", outsideAt is 1 and lessonAt is 2, so the
    // message says argument 2, --lesson and --steps.
    const std::size_t lessonAt = std::max(given.lesson, given.results);
    if (given.outsideAt != 0 && lessonAt != 0) {
        return say("argument %1$s: %2$s and %3$s cannot be used together",
                   {at(given.outsideAt, lessonAt),
                    given.results != 0 ? "--results" : "--lesson",
                    given.outside});
    }
    // --json without --results but with a lesson has been refused above, so here it is either
    // beside --results or without any lesson.
    if (given.csv != 0 && given.json != 0) {
        return say("argument %1$s: %2$s and %3$s cannot be used together",
                   {at(given.csv, given.json), "--json", "--csv"});
    }
    if (given.csv != 0 && given.results == 0) {
        return say("argument %1$s: --csv is used only with --results", {at(given.csv, 0)});
    }
    if (given.results != 0 && given.lesson == 0) {
        return say("argument %1$s: --results needs --lesson FILE", {at(given.results, 0)});
    }
    // With --results, values is set by a second file of codes and by nothing else, since the first
    // goes to codesFile.
    if (given.results != 0 && given.values != 0) {
        return say("argument %1$s: --results reads the codes of one file", {at(given.values, 0)});
    }
    if (given.lesson != 0 && given.results == 0 && !options.htmlFile) {
        return say("argument %1$s: --lesson needs --html FILE or --results", {at(given.lesson, 0)});
    }
    // Codes come from standard input when no file is named or when its name is "-". The lesson
    // cannot then be read from there as well, as one stream cannot serve both.
    const bool codesFromInput = !options.codesFile || *options.codesFile == "-";
    if (options.lessonFile == "-" && given.results != 0 && codesFromInput) {
        return say("argument %1$s: --lesson - reads the lesson from standard input, so the codes "
                   "must come from a file",
                   {at(given.lesson, given.results)});
    }
    // A run with --results and a nonzero values has returned above, so these are numbers to sort,
    // given beside a lesson that has its own.
    if (given.lesson != 0 && given.values != 0) {
        return say("argument %1$s: a lesson's values are those of its file", {at(given.values, 0)});
    }
    return "";
}

}  // namespace

// Each argument is sorted into a branch that stores it, then the tests at the end of the loop look
// for a pair that cannot go together. An argument is numbered by its index plus one, so the vector
// must not hold the program's name. On an error the options read so far stay in the result beside
// the message.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine result;
    // A reference into result, so that each early return hands back what has been stored up to
    // there.
    Options& options = result.options;
    // Set by the first "--" and not cleared again, so a second "--" is read as a value.
    bool onlyValues = false;
    std::string shown;    // the last option of a report that --play does not mix with
    std::string apart;    // the last option that shows the sort, which --moves does not mix with
    std::string mixed;    // the last of --form and --fix, which need --moves
    std::string mixedAt;  // its argument's number
    std::string fileAt;   // the number of the argument --moves-file
    // These are views into the caller's arguments, which outlive the call; what goes into Options
    // is copied into strings.
    std::vector<std::string_view> optionsGiven;  // the options so far, each by its name
    std::optional<std::string> form;             // the name --form gives
    LessonArguments lessonGiven;
    // With --results, an argument that holds values names the file of codes.
    const bool results =
        std::find(arguments.begin(),
                  std::find(arguments.begin(), arguments.end(), "--"),
                  "--results") != std::find(arguments.begin(), arguments.end(), "--");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::string where = std::to_string(i + 1);  // the argument's number
        // Without an "=", find gives npos and the name is the whole argument. Thus "--svg=a" and
        // "--svg a" share the name "--svg", and giving both is caught as a repeat.
        const std::string_view name = argument.substr(0, argument.find('='));  // before any =FILE
        if (!onlyValues && !holdsValues(argument) && argument != "--") {
            // An option given again is a slip, whichever it is.
            if (std::find(optionsGiven.begin(), optionsGiven.end(), name) != optionsGiven.end()) {
                result.error =
                    say("argument %1$s: %2$s is given twice", {where, std::string(name)});
                return result;
            }
            // Values and "--" are not recorded, so "--scorm out.zip -- 3 1" still counts as one
            // option in the test for --scorm below.
            optionsGiven.push_back(name);
            if (notWithLesson(name, results)) {
                lessonGiven.outside = std::string(name);
                lessonGiven.outsideAt = i + 1;
            }
            lessonGiven.json = name == "--json" ? i + 1 : lessonGiven.json;
            lessonGiven.lesson = name == "--lesson" ? i + 1 : lessonGiven.lesson;
        }
        if (results && (onlyValues || holdsValues(argument))) {
            // The first file is kept and the place of the second is noted for checkLesson. With
            // "a.txt b.txt --results", codesFile stays "a.txt" and values becomes 2.
            if (options.codesFile && lessonGiven.values == 0) {
                lessonGiven.values = i + 1;
            }
            options.codesFile = options.codesFile.value_or(std::string(argument));
        } else if (onlyValues || holdsValues(argument)) {
            if (lessonGiven.values == 0) {
                lessonGiven.values = i + 1;
            }
            // Each argument of values goes into the same vector, so numbers may be spread over
            // several arguments or joined in one.
            if (const auto bad = readValues(argument, options.values)) {
                const std::string problem = describe(*bad);
                // A column of 1 is the start of the argument, where its number alone says enough.
                if (bad->column > 1) {
                    result.error = say("argument %1$s, column %2$s: %3$s",
                                       {where, std::to_string(bad->column), problem});
                } else {
                    result.error = say("argument %1$s: %2$s", {where, problem});
                }
                return result;
            }
        } else if (argument == "--") {
            onlyValues = true;
        } else if (argument == "--help") {
            // Help and version end the reading at once: what follows them is not checked, while a
            // fault before them has already been reported.
            options.help = true;
            return result;
        } else if (argument == "--version") {
            options.version = true;
            return result;
        } else if (argument == "--steps" || argument == "--summary") {
            const Detail detail = argument == "--steps" ? Detail::steps : Detail::summary;
            if (options.detail != Detail::passes) {  // the other one: each is given once
                result.error =
                    say("argument %1$s: --steps and --summary cannot be used together", {where});
                return result;
            }
            options.detail = detail;
            // Both notes are set, since the report's level of detail goes with neither --play nor
            // --moves.
            shown = std::string(argument);
            apart = shown;
        } else if (argument == "--json") {
            options.json = true;
            // apart is left alone because --json may go with --moves; it is refused beside --play
            // through shown.
            shown = "--json";
        } else if (argument == "--results" || argument == "--csv") {
            (argument == "--csv" ? options.csv : options.results) = true;
            (argument == "--csv" ? lessonGiven.csv : lessonGiven.results) = i + 1;
        } else if (argument == "--play") {
            options.play = true;
            apart = "--play";
        } else if (argument == "--fix") {
            options.fix = true;
            mixed = "--fix";
            mixedAt = where;
        } else if (name == "--color") {
            // WHEN is taken only after an "=", so in "--color never" the word never is read as a
            // value and refused as one. In "--color=never" the name has 7 characters and the
            // choice starts at index 8.
            std::optional<ColourWhen> chosen = ColourWhen::always;  // --color alone
            std::string_view when;
            if (argument != name) {
                when = argument.substr(name.size() + 1);
                chosen = colourNamed(when);
            }
            if (!chosen) {
                result.error = say("argument %1$s: --color takes always, never or auto, not %2$s",
                                   {where, quotedToken(when)});
                return result;
            }
            options.colour = *chosen;
        } else if (std::optional<std::string>* const file = valueOption(name, options, form)) {
            std::string_view given;  // stays empty where the file name is missing
            if (argument.size() > name.size()) {
                // An "=" with nothing after it gives an empty text, which is refused below just as
                // a missing argument is.
                given = argument.substr(name.size() + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like, even when it starts with a
                // minus. Moving i past it keeps the loop from reading it again, while where still
                // holds the number of the option.
                given = arguments[++i];
            }
            // named chooses the wording of the error and also sets apart further down.
            // --moves-file must therefore stay out of it: with apart set to its own name, the last
            // test of the loop would refuse it even alone.
            const bool named = file == &options.svgFile || file == &options.htmlFile ||
                               file == &options.lessonFile || file == &options.scormFile;
            if (given.empty()) {
                const std::string option(name);
                if (named) {
                    result.error = say("argument %1$s: %2$s needs a file name", {where, option});
                } else {
                    result.error = say("argument %1$s: %2$s needs a value", {where, option});
                }
                return result;
            }
            *file = std::string(given);
            if (named) {
                apart = std::string(name);
            }
            if (file == &options.moves && !holdsAMove(given)) {
                result.error = say("argument %1$s: --moves holds no move", {where});
                return result;
            }
            if (file == &options.movesFile) {
                fileAt = where;
            }
            // The name is checked at once and kept as a SortForm; the local form serves only as
            // the place valueOption can point to.
            if (file == &form) {
                const std::optional<SortForm> formGiven = formNamed(given);
                if (!formGiven) {
                    result.error = say("argument %1$s: unknown form %2$s (textbook, earlyEnd, "
                                       "shorterPasses or both)",
                                       {where, quotedToken(given)});
                    return result;
                }
                options.form = *formGiven;
                mixed = "--form";
                mixedAt = where;
            }
        } else {
            result.error =
                say("argument %1$s: unknown option %2$s (bubble_trace --help lists the options)",
                    {where, quotedToken(argument)});
            return result;
        }
        // The package is all that a run of --scorm makes: the check runs at each option, so
        // the other is the one of the two that is not --scorm.
        if (options.scormFile && optionsGiven.size() > 1) {
            // For "--json --scorm out.zip" index 0 is not --scorm, so the other is --json; for the
            // reverse order it is index 1. Values do not come into it.
            const std::string_view other = optionsGiven[optionsGiven[0] == "--scorm" ? 1 : 0];
            result.error = say("argument %1$s: --scorm and %2$s cannot be used together",
                               {where, std::string(other)});
            return result;
        }
        // Run after each argument, so the pair is found as soon as its second half is read, in
        // either order, and where is the number of that half.
        if (options.play && !shown.empty()) {
            result.error =
                say("argument %1$s: --play and %2$s cannot be used together", {where, shown});
            return result;
        }
        // Neither option sets apart by itself, so this makes the pair visible to the next test. It
        // has to come before that test, or the two would pass together.
        if (options.moves && options.movesFile) {
            apart = "--moves-file";
        }
        if (options.moves && !apart.empty()) {
            result.error =
                say("argument %1$s: --moves and %2$s cannot be used together", {where, apart});
            return result;
        }
        // A counterpart of the test above for moves read from a file. For "--moves-file m --svg
        // a.svg", apart becomes "--svg" at argument 3, which the message names.
        if (options.movesFile && !apart.empty()) {
            result.error =
                say("argument %1$s: --moves-file and %2$s cannot be used together", {where, apart});
            return result;
        }
    }
    result.error = checkMoves(options, mixed, mixedAt, fileAt);
    // checkLesson runs only when checkMoves found nothing, as its empty answer would otherwise
    // wipe out the message. So --fix beside a lesson is reported as needing --moves.
    if (result.error.empty()) {
        result.error = checkLesson(options, lessonGiven);
    }
    return result;
}
