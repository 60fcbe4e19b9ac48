#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libintl.h>

#include "core/catalog.h"
#include "core/page_words.h"

// The page's sentences in the language that LANGUAGE names, from the catalogs that the
// build made (the test runs once for each language, under LANG=C.UTF-8): where the grammar
// matters, a plural of a count within a sentence, a sentence within another.
namespace {

struct SaidInLanguage {
    const char* language;
    std::string said;
    std::string expected;
};

TEST(PageWordsInSpanishAndPolish, SayTheirPluralsAndTheirSentencesWithin)
{
    const char* const chosen = std::getenv("LANGUAGE");
    if (chosen == nullptr || std::setlocale(LC_ALL, "") == nullptr ||
        bindtextdomain(catalogDomain, CATALOG_FOLDER) == nullptr) {
        GTEST_SKIP() << "the page's words are checked where LANGUAGE=es or pl";
    }
    PageStep ninth;
    ninth.step = 9;
    ninth.lastStep = 15;
    ninth.passNumber = 2;
    ninth.count = 6;
    ninth.compared = {3, 8, 1, true};
    ninth.totals = {6, 15, 7};
    const std::vector<SaidInLanguage> cases = {
        {"es", passEndSentence(1, 1, 2), "Fin de la pasada 1 de 2: 1 intercambio."},
        {"es", passEndSentence(2, 1, 3), "Fin de la pasada 1 de 3: 2 intercambios."},
        {"es",
         spokenSentence(ninth, true),
         "pasada 2 de 6: compara [3] 8 > [4] 1: intercambiados."},
        {"es",
         countNoteSentence(CountProblem::over, "300", 200),
         "La cantidad 300 es mayor que 200, así que se han creado 200 valores."},
        {"pl", passEndSentence(1, 1, 2), "Koniec przebiegu 1 z 2: 1 zamiana."},
        {"pl", passEndSentence(3, 1, 3), "Koniec przebiegu 1 z 3: 3 zamiany."},
        {"pl", passEndSentence(5, 1, 6), "Koniec przebiegu 1 z 6: 5 zamian."},
        {"pl",
         stoppedSentence(ninth),
         "Wstrzymano na kroku 9 z 15: porównuje [3] 8 > [4] 1: zamienione."},
        {"pl",
         countNoteSentence(CountProblem::over, "300", 200),
         "Liczba 300 jest większa niż 200, więc utworzono 200 wartości."},
    };
    int checked = 0;
    for (const SaidInLanguage& c : cases) {
        if (std::string(chosen) == c.language) {
            EXPECT_EQ(c.said, c.expected);
            ++checked;
        }
    }
    EXPECT_GT(checked, 3) << chosen;
}

}  // namespace
