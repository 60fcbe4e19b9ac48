/*
 * Checks the picture's words through gettext in a single test that runs its table of cases against
 * the language in LANGUAGE. It binds the catalogs, then for each case of that language sorts the
 * values, draws the record and searches the SVG for the expected texts. Without a usable language
 * or locale the test is skipped, not failed.
 */
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libintl.h>

#include "core/catalog.h"
#include "core/trace_sort.h"
#include "picture/svg_picture.h"

// The picture in the language that LANGUAGE names, from the catalogs that the build made
// (the test runs once for each language, under LANG=C.UTF-8).
namespace {

struct PictureInLanguage {
    const char* language;
    std::vector<std::int32_t> values;
    std::vector<std::string> texts;  // each in a <text> of its own, in this order
};

TEST(PictureInSpanishAndPolish, SaysItsTitleCountsRowsAndLegendInTheLanguage)
{
    // The counts reach each Polish plural form: 1 przebieg, 3 przebiegi, 9 przebiegów. The form
    // goes by the last digits, so 63 takes porównania as 3 does, while 0 takes porównań.
    const std::vector<PictureInLanguage> cases = {
        {"es",
         {5},
         {R"(xml:lang="es")",
          ">Ordenación de burbuja de 1 valor<",
          ">1 pasada, 0 comparaciones, 0 intercambios<",
          ">entrada<",
          ">pasada 1<",
          ">Color: el puesto del valor entre todos, claro para el menor, oscuro para el mayor.<",
          ">Banda gris: ",
          ">Línea roja: "}},
        {"es",
         {2, 1},
         {">Ordenación de burbuja de 2 valores<", ">2 pasadas, 1 comparación, 1 intercambio<"}},
        {"pl",
         {5},
         {R"(xml:lang="pl")",
          ">Sortowanie bąbelkowe: 1 wartość<",
          ">1 przebieg, 0 porównań, 0 zamian<",
          ">dane<",
          ">przebieg 1<",
          ">Kolor: ",
          ">Szary pas: ",
          ">Czerwona linia: "}},
        {"pl",
         {5, 1, 4, 2, 8, 12, 3, 9, 7, 1, 2, 3},
         {">Sortowanie bąbelkowe: 12 wartości<",
          ">9 przebiegów, 63 porównania, 33 zamiany<",
          ">przebieg 9<"}},
        {"pl", {3, 2, 1}, {">3 przebiegi, 3 porównania, 3 zamiany<"}},
    };
    const char* const chosen = std::getenv("LANGUAGE");
    // gettext ignores LANGUAGE while the locale is plain C, so the environment's locale has to be
    // set before the picture is drawn.
    if (chosen == nullptr || std::setlocale(LC_ALL, "") == nullptr ||
        bindtextdomain(catalogDomain, CATALOG_FOLDER) == nullptr) {
        GTEST_SKIP() << "the picture's words are checked where LANGUAGE=es or pl";
    }
    for (const PictureInLanguage& c : cases) {
        if (std::string(chosen) != c.language) {
            continue;
        }
        std::vector<std::int32_t> values = c.values;
        const std::string svg = svgPicture(traceSort(values, true));
        std::size_t at = 0;
        for (const std::string& text : c.texts) {
            // Each search starts where the last match began, which checks the order too. After a
            // miss it starts from npos, so the later texts of that case fail as well.
            at = svg.find(text, at);
            EXPECT_NE(at, std::string::npos) << c.language << ": " << text;
        }
        // gettext gives back the English msgid where a translation is missing, so an English word
        // left in the picture shows an untranslated sentence.
        for (const char* english : {"Bubble sort", " pass", "input", "Colour", "Grey", "Red"}) {
            EXPECT_EQ(svg.find(english), std::string::npos) << english;
        }
    }
}

}  // namespace
