#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <libintl.h>

#include "core/catalog.h"
#include "core/replay.h"
#include "core/trace_sort.h"
#include "player/player_help.h"
#include "player/player_screen.h"
#include "player/player_yourself.h"
#include "player/player_yourself_screen.h"

// The player's screen in the language that LANGUAGE names, from the catalogs that the build
// made (the test runs once for each language, under LANG=C.UTF-8). Its words are read from
// the catalog; these tests hold the screen to a language's grammar and to the columns of a
// terminal of 80x24, where the longer words must fit too.
namespace {

bool speaks(const char* language)
{
    const char* const chosen = std::getenv("LANGUAGE");
    return chosen != nullptr && std::string(chosen) == language &&
           std::setlocale(LC_ALL, "") != nullptr &&
           bindtextdomain(catalogDomain, CATALOG_FOLDER) != nullptr;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each line of a screen of 80 columns is at most 80 characters, however many bytes.
void expectFitsIn80Columns(const std::string& text)
{
    for (const std::string& line : linesOf(text)) {
        EXPECT_LE(displayWidth(line), 80U) << line;
    }
}

TEST(PlayerScreenInPolish, SaysTheStepAndCountsWithPolishPlurals)
{
    if (!speaks("pl")) {
        GTEST_SKIP() << "the Polish screen is checked where LANGUAGE=pl";
    }
    std::vector<std::int32_t> values = {7, 2, 3, 8, 9, 1};
    const TraceRecord record = traceSort(values, true);
    const Replay replay = makeReplay(record);
    const PlayerScreen step = drawPlayer(replay, frameAt(replay, 9), {}, 80, 24, true);
    ASSERT_TRUE(step.fits);
    const std::vector<std::string> lines = linesOf(screenText(step));
    EXPECT_EQ(lines.at(0), "przebieg 2 z 6 (granica 4: porównuje pary aż do [3] i [4])");
    EXPECT_EQ(lines.at(1), "porównuje [3] 8 > [4] 1: zamienione");
    EXPECT_EQ(lines.at(2), "porównania 9 z 15   zamiany 4 z 7");
    const std::string text = screenText(step);
    EXPECT_NE(text.find("więc 6 przebiegów (1 + 5)."), std::string::npos) << text;
    EXPECT_NE(text.find("? pomoc  ← → krok"), std::string::npos) << text;
    expectFitsIn80Columns(text);

    // The totals at the last step, each noun in the form that its count takes: one, few
    // (2-4, 22-24) and many (5 and more, 10).
    const struct {
        std::vector<std::int32_t> values;
        const char* totals;
    } cases[] = {
        {{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         "Posortowano: 2 przebiegi, 23 porównania, 1 zamiana."},
        {{5, 4, 3, 2, 1}, "Posortowano: 5 przebiegów, 10 porównań, 10 zamian."},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> input = c.values;
        const TraceRecord sorted = traceSort(input, true);
        const Replay sortedReplay = makeReplay(sorted);
        const std::string end = screenText(drawPlayer(
            sortedReplay, frameAt(sortedReplay, lastStep(sortedReplay)), {}, 80, 24, true));
        EXPECT_NE(end.find(c.totals), std::string::npos) << end;
    }
}

TEST(PlayerScreenInPolish, ShowsTheFourFormsAndTheHelpIn80x24)
{
    if (!speaks("pl")) {
        GTEST_SKIP() << "the Polish screen is checked where LANGUAGE=pl";
    }
    std::vector<std::int32_t> values = {7, 2, 3, 8, 9, 1};
    const TraceRecord record = traceSort(values, true);
    const Replay replay = makeReplay(record);
    PlayerState forms;
    forms.showsForms = true;
    // Step 0 says "przed przebiegiem 1", the longest of the forms' lines.
    const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), forms, 80, 24, true);
    const std::string text = screenText(screen);
    EXPECT_TRUE(screen.fits);
    EXPECT_NE(text.find("tylko wczesny koniec: porównania 0 z 30, przed przebiegiem 1 z 6"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Brak miejsca"), std::string::npos) << text;
    expectFitsIn80Columns(text);

    const std::string help = screenText(drawHelp(80, 24, true));
    EXPECT_EQ(linesOf(help).at(0), "Klawisze odtwarzacza");
    EXPECT_NE(help.find("q Ctrl-D    wyjdź (także Ctrl-C)"), std::string::npos) << help;
    expectFitsIn80Columns(help);
}

// The names of the keys, in the help and in sorting it yourself, are the language's own
// ("Espacio", "AvPág"; "Spacja"), and a whole sort made by the learner, a wrong move and the
// teacher's line among it, fits 80x24 in either language.
TEST(PlayerScreenInSpanishAndPolish, NamesTheKeysAndSortsItYourselfIn80x24)
{
    const struct {
        const char* language;
        const char* space;
        const char* pageDown;
        const char* title;
    } languages[] = {
        {"es", "Espacio           reproducir o pausar", "Abajo j n AvPág", "Ordénalo tú"},
        {"pl", "Spacja         odtwarzaj lub wstrzymaj", "Dół j n PgDn", "Posortuj sam"},
    };
    for (const auto& language : languages) {
        if (!speaks(language.language)) {
            continue;
        }
        const std::string help = screenText(drawHelp(80, 40, false));
        EXPECT_NE(help.find(language.space), std::string::npos) << help;
        EXPECT_NE(help.find(language.pageDown), std::string::npos) << help;
        EXPECT_EQ(help.find("Space"), std::string::npos) << help;
        expectFitsIn80Columns(help);

        std::vector<std::int32_t> values = {7, 2, 3, 8, 9, 1};
        const TraceRecord record = traceSort(values, true);
        Yourself yourself = startYourself(record.input, SortForm::both);
        // A wrong k first, then s until the form ends the sort: the longest answers and the
        // diagnosis with the teacher's line.
        pressYourself(yourself, YourselfKey::keep);
        for (int i = 0; i < 40 && !judged(yourself).over; ++i) {
            pressYourself(yourself, YourselfKey::endSort);
        }
        const PlayerScreen screen = drawYourself(record, yourself, 80, 24, true);
        EXPECT_TRUE(screen.fits);
        const std::string text = screenText(screen);
        EXPECT_EQ(text.rfind(language.title, 0), 0U) << text;
        EXPECT_NE(text.find("bubble_trace --fix --form both --moves 'k0 s"), std::string::npos)
            << text;
        expectFitsIn80Columns(text);
        return;
    }
    GTEST_SKIP() << "the keys' names are checked where LANGUAGE=es or pl";
}

// In either language, where the longer words wrap otherwise, a window fits every step of the
// worked example or none, and then asks at every step for one size, which fits every step;
// and the list of keys turns its pages, the last one saying so in the language's words.
TEST(PlayerScreenInSpanishAndPolish, AsksForOneSizeAndPagesTheKeys)
{
    const struct {
        const char* language;
        const char* lastPage;
    } languages[] = {{"es", "la última"}, {"pl", "ostatnia"}};
    for (const auto& language : languages) {
        if (!speaks(language.language)) {
            continue;
        }
        std::vector<std::int32_t> values = {7, 2, 3, 8, 9, 1};
        const TraceRecord record = traceSort(values, true);
        const Replay replay = makeReplay(record);
        for (const bool forms : {false, true}) {
            PlayerState state;
            state.showsForms = forms;
            for (const auto& [columns, rows] : {std::pair{80, 24}, {60, 20}, {50, 18}, {50, 22}}) {
                std::vector<std::string> shown;
                for (std::int64_t k = 0; k <= lastStep(replay); ++k) {
                    const PlayerScreen screen =
                        drawPlayer(replay, frameAt(replay, k), state, columns, rows, true);
                    const std::string text = screenText(screen);
                    shown.push_back(screen.fits ? "fits" : text);
                }
                for (const std::string& step : shown) {
                    EXPECT_EQ(step, shown.front()) << columns << "x" << rows;
                }
            }
        }
        const std::int32_t pages = helpPages(50, 18, true);
        ASSERT_GT(pages, 1);
        const std::string last = screenText(drawHelp(50, 18, true, pages - 1));
        EXPECT_NE(last.find(language.lastPage), std::string::npos) << last;
    }
    GTEST_SKIP() << "the sizes in other languages are checked where LANGUAGE=es or pl";
}

}  // namespace
