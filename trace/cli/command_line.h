#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/detail.h"
#include "core/sort_forms.h"

// When the report and the player are coloured, as --color=WHEN says: automatic (the
// default) only on a terminal, and only when NO_COLOR is not set; always and never
// whatever the terminal and NO_COLOR.
enum class ColourWhen { automatic, always, never };

struct Options {
    Detail detail = Detail::passes;
    bool json = false;
    std::optional<std::string> svgFile;
    std::optional<std::string> htmlFile;
    // The package of SCORM 1.2 to write, the page with its manifest, as --scorm names it.
    std::optional<std::string> scormFile;
    bool play = false;  // replay the sort in the terminal, in place of the report
    // The learner's moves to judge, as --moves gives them, in place of the report; the form
    // they are judged against, and whether each wrong one is replaced by the form's.
    std::optional<std::string> moves;
    // Or the file that holds them, as --moves-file names it ("-" for standard input), which
    // the run reads into moves.
    std::optional<std::string> movesFile;
    SortForm form = SortForm::both;
    bool fix = false;
    // The lesson file of --lesson: its page with --html, or with --results its class's
    // codes judged, read from codesFile ("-" or none for standard input), as a table, or as
    // JSON (json) or CSV (csv).
    std::optional<std::string> lessonFile;
    bool results = false;
    bool csv = false;
    std::optional<std::string> codesFile;
    bool help = false;
    bool version = false;
    ColourWhen colour = ColourWhen::automatic;
    // The values in the arguments; when there are none, they come from standard input.
    std::vector<std::int32_t> values;
};

struct CommandLine {
    Options options;
    // Empty, or what is wrong with the command line, in one line that names the argument
    // by its number, from 1.
    std::string error;
};

// parseCommandLine reads bubble_trace's arguments, the program's name not among them:
// options, and values, each argument read as by readValues. An argument that starts with
// "-" and a digit holds values; after "--" every argument does. --help and --version end
// the reading; any other option given twice is a bad usage. --moves, which must hold a
// move, or --moves-file (not both) goes with --json, --form and --fix alone, which need
// it; --moves-file - takes standard input, so the values must then be arguments. --color
// takes its WHEN after "=" only, and alone means always, as GNU programs take it.
// --lesson goes with --html, whose page it makes, or with --results (and --json or --csv,
// not both), whose argument that is not an option, if any, names the file of codes; with
// nothing else, and with no values.
// --scorm, which needs a file name, goes with no other option.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// usageText is the text of --help, in the chosen language, ending with playKeysHelp.
std::string usageText();

// playKeysHelp is the end of --help: the keys of --play, a line each, and what they do.
std::string playKeysHelp();

#endif
