#include "page_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/scratch_folder.h"

namespace {

// The modules of a small script, each a file of the scratch folder, and the graph found from
// main.js; or the one line of the build's failure.
std::string graphFailure(const std::map<std::string, std::string>& modules)
{
    const ScratchFolder scratch;
    for (const auto& [name, text] : modules) {
        std::ofstream(scratch.path(name)) << text;
    }
    try {
        moduleGraph(scratch.path("main.js"));
    } catch (const PackError& error) {
        return error.what();
    }
    return "";
}

// The modules come in the order the browser runs them, each after what it imports, and
// each once, however many import it.
TEST(PagePack, FindsTheModulesFromTheEntrysImports)
{
    const ScratchFolder scratch;
    const std::map<std::string, std::string> modules = {
        {"main.js", "import { a } from './a.js';\nimport {\n  b,\n  c,\n} from './b.js';\n"},
        {"a.js", "import { c } from './c.js';\nexport const a = c;\n"},
        {"b.js",
         "import { c } from './c.js';\nexport function b() {}\nexport const c2 = 1;\n"
         "export { c };\n"},
        {"c.js", "export const c = 1;\n"},
        {"unused.js", "export const u = 1;\n"},
    };
    for (const auto& [name, text] : modules) {
        std::ofstream(scratch.path(name)) << text;
    }
    // b.js does not export c: it is named in a list, which the join cannot read as a name.
    EXPECT_EQ(graphFailure(modules), "main.js:2: imports c from b.js, which does not export it");
    std::ofstream(scratch.path("b.js")) << "import { c } from './c.js';\nexport function b() {}\n"
                                           "export const { c: cc, d } = { c, d: 2 };\n";
    std::ofstream(scratch.path("main.js"))
        << "import { a } from './a.js';\nimport {\n  b,\n  d,\n} from './b.js';\n";
    std::vector<std::string> names;
    for (const ScriptModule& module : moduleGraph(scratch.path("main.js"))) {
        names.push_back(module.file.filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"c.js", "a.js", "b.js", "main.js"}));
}

// Each fault of the graph fails the build with one line naming the file and the line.
TEST(PagePack, RefusesAGraphThatCannotBeJoined)
{
    const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
        {{{"main.js", "import { a } from './a.js';\n"},
          {"a.js", "import { b } from './b.js';\nexport const a = 1;\n"},
          {"b.js", "// b\nimport { a } from './a.js';\nexport const b = a;\n"}},
         "b.js:2: imports ./a.js, a cycle of imports: a.js → b.js → a.js"},
        {{{"main.js", "import { main } from './main.js';\nexport const main = 1;\n"}},
         "main.js:1: imports ./main.js, a cycle of imports: main.js → main.js"},
        {{{"main.js", "const x = 1;\nimport { gone } from './gone.js';\n"}},
         "main.js:2: imports ./gone.js, which is not there"},
        {{{"main.js", "import { b } from './a.js';\n"}, {"a.js", "export const a = 1;\n"}},
         "main.js:1: imports b from a.js, which does not export it"},
        {{{"main.js", "import { a as b } from './a.js';\n"}, {"a.js", "export const a = 1;\n"}},
         "main.js:1: import { a as b } from './a.js';: renames a name, which the join cannot"},
        {{{"main.js", "import * as a from './a.js';\n"}, {"a.js", "export const a = 1;\n"}},
         "main.js:1: import * as a from './a.js';: an import the join cannot read; it names "
         "what it takes, in braces, from './module.js'"},
        {{{"main.js", "import { a } from './a.js';\n\nfunction a() {}\n"},
          {"a.js", "export const a = 1;\n"}},
         "main.js:3: declares a at its top level, as a.js does: joined into one script, one "
         "would take the other's place"},
    };
    for (const auto& [modules, failure] : cases) {
        EXPECT_EQ(graphFailure(modules), failure);
    }
}

// The join leaves out what is there for the module's reader, and keeps what the browser
// reads: strings, and a blank that keeps two words or two signs apart.
TEST(PagePack, JoinsAModuleWithoutWhatOnlyItsReaderNeeds)
{
    const ScriptModule module{"m.js",
                              "import { x } from './x.js';\n"
                              "// A comment of its own.\n"
                              "export function f(a, b) {\n"
                              "  const s = 'a  ,  b'; // kept: a string\n"
                              "  return a + +b - -x;  // the sum\n"
                              "}\n"
                              "\n"
                              "export const t = `${x} y`;\n"
                              "if (x) { call( 1 , 2 ) ; }\n"};
    EXPECT_EQ(joinedModule(module),
              "function f(a,b){const s = 'a  ,  b';return a + +b - -x;"
              "}\nconst t = `${x} y`;if(x){call(1,2);}\n");
}

TEST(PagePack, RefusesAModuleTheJoinWouldChange)
{
    const std::pair<std::string, std::string> cases[] = {
        {"const a = 1;\nconst t = `one\n  two`;\n",
         "m.js:2: a template string that runs over a line, whose blanks the join would take"},
        {"const a = 'http://x';\n",
         "m.js:1: a comment that the join does not take out, or a // in a string, which the "
         "join would take for one"},
        {"const a = {\n  b: 1,\n} from 'x';\n",
         "m.js:3: an import or export that is not on one line of its own"},
    };
    for (const auto& [text, failure] : cases) {
        try {
            joinedModule({"m.js", text});
            ADD_FAILURE() << "joined " << text;
        } catch (const PackError& error) {
            EXPECT_EQ(error.what(), failure);
        }
    }
}

// The markup may name only the fields that the program fills in; its indents go.
TEST(PagePack, FillsOnlyTheMarkupsKnownFields)
{
    EXPECT_EQ(checkedMarkup("<p>\n  {{title}}\n   \n</p>", "page.html", {"title"}),
              "<p>\n{{title}}\n\n</p>");
    for (const auto& [markup, failure] :
         {std::pair{"<p>\n{{title}} {{titel}}</p>",
                    "page.html:2: {{titel}}, which the program does not fill in"},
          std::pair{"<p>{{title</p>\n",
                    "page.html:1: {{title</p>, which the program does not "
                    "fill in"}}) {
        try {
            checkedMarkup(markup, "page.html", {"title"});
            ADD_FAILURE() << markup;
        } catch (const PackError& error) {
            EXPECT_EQ(error.what(), std::string(failure));
        }
    }
}

// Only the rows with keys on the page say their phrase; a phrase outside a row it can read
// fails, naming the table.
TEST(PagePack, SaysThePhrasesOfThePagesKeys)
{
    const std::string table = "{\"next\", KeyMode::watching, \"ArrowRight\", \"ArrowRight l\", "
                              "keyPhrase(\"the next step\")},\n"
                              "    {\"quit\",\n     KeyMode::watching,\n     \"\",\n     \"q\",\n"
                              "     keyPhrase(\"leave\")},\n";
    EXPECT_EQ(keyPhrases(table, "keys.h"), "say(\"the next step\");\n");
    try {
        keyPhrases(table + "{\"odd\", \"x\", keyPhrase(\"missing\")},\n", "keys.h");
        ADD_FAILURE() << "a row it cannot read";
    } catch (const PackError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("keys.h: 2 rows read of 3 phrases", 0), 0U);
    }
}

// The keys are catalog.js's: FNV-1a of the sentence as the script holds it, its escapes read.
TEST(PagePack, KeysAnEntryAsThePageDoes)
{
    EXPECT_EQ(catalogKey("", ""), "ztntfp");    // 2166136261, the offset alone
    EXPECT_EQ(catalogKey("", "a"), "1r9wi7g");  // 0xe40c292c
    EXPECT_EQ(catalogKey("key", "Home"), catalogKey("", "key\x04Home"));
    EXPECT_EQ(catalogKey("", "say \\\"it\\\"\\n"), catalogKey("", "say \"it\"\n"));
    EXPECT_NE(catalogKey("page", "Home"), catalogKey("", "Home"));
}

const std::string header = "msgid \"\"\nmsgstr \"\"\n\"Language: pl\\n\"\n"
                           "\"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && "
                           "n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n\"\n\n";

// An entry with plurals is its forms in a list, one with a context is keyed by it, and one
// form alone stands alone; the rule is code.
TEST(PagePack, PacksTheCatalogsAsThePageReadsThem)
{
    const std::string po = header + "#. TRANSLATORS: a count\n"
                                    "msgid \"%1$s pass\"\nmsgid_plural \"%1$s passes\"\n"
                                    "msgstr[0] \"%1$s przebieg\"\nmsgstr[1] \"%1$s przebiegi\"\n"
                                    "msgstr[2] \"%1$s \"\n\"przebiegów\"\n\n"
                                    "msgctxt \"key\"\nmsgid \"Home\"\nmsgstr \"Początek\"\n\n"
                                    "#~ msgid \"old\"\n#~ msgstr \"stare\"\n";
    const PackedCatalogs packed = packCatalogs({{"pl", po}});
    const std::string passKey = catalogKey("", "%1$s pass");
    const std::string homeKey = catalogKey("key", "Home");
    EXPECT_EQ(packed.json,
              "{\"keys\": [\"" + passKey + "\",\"" + homeKey +
                  "\"],\n\"pl\": [\n[\"%1$s przebieg\",\"%1$s przebiegi\","
                  "\"%1$s przebiegów\"],\n\"Początek\"]}\n");
    EXPECT_EQ(packed.plurals,
              "{\npl: (n) => Number((n==1 ? 0 : n%10>=2 && n%10<=4 && "
              "(n%100<10 || n%100>=20) ? 1 : 2)),\n}");
    EXPECT_NE(packed.literal.find("pl: { plural: (n) => Number((n==1 ? 0 :"), std::string::npos);
    EXPECT_NE(packed.literal.find("says: [\n[\"%1$s przebieg\""), std::string::npos);
    EXPECT_EQ(packCatalogs({}).json, "{}");
}

TEST(PagePack, RefusesACatalogThePageCannotCarry)
{
    const std::string entry = "msgid \"a\"\nmsgstr \"b\"\n\n";
    const std::pair<std::vector<std::pair<std::string, std::string>>, std::string> cases[] = {
        {{{"pl", entry}}, "pl: no header"},
        {{{"pl", "msgid \"\"\nmsgstr \"Language: pl\\n\"\n\n" + entry}},
         "pl: the header has no Plural-Forms rule"},
        {{{"pl", "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=alert(n);\\n\"\n\n"}},
         "pl: the plural rule alert(n) holds more than n, numbers and operators"},
        {{{"pl", header + entry + entry}},
         "pl: two of the page's sentences have the key " + catalogKey("", "a")},
        {{{"pl", header + entry}, {"es", header}},
         "es: the page's sentences are not those of the other catalogs"},
        {{{"pl", header + "msgid \"a\"\nmsgstr \"\\a\"\n"}},
         "pl: a sentence of the page has an escape that JSON does not read"},
        {{{"PL", header}}, "A page's catalog is named LL or LL_CC, not PL"},
    };
    for (const auto& [catalogs, failure] : cases) {
        try {
            packCatalogs(catalogs);
            ADD_FAILURE() << failure;
        } catch (const PackError& error) {
            EXPECT_EQ(error.what(), failure);
        }
    }
}

// The gzip is gzip's, its time 0; the digest is SHA-256's.
TEST(PagePack, GzipsAndDigestsAsTheStandardsHaveIt)
{
    const std::string gzip = gzipped("hello");
    EXPECT_EQ(gzip.substr(0, 8), std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8));
    EXPECT_EQ(gzip.size(), 25U);
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex(std::string(56, 'a')).substr(0, 16), "b35439a4ac6f0948");
    EXPECT_EQ(byteArray("\x01\xff"), "0x01,0xff,0x00");
}

// The style loses its comments and blanks.
TEST(PagePack, TightensTheStyle)
{
    EXPECT_EQ(tightStyle("/* a\n * b */\np {\n  color: red;\n}\n"), "\np{color:red}");
}

const std::string sortHeader = "#ifndef H\n// bubblePass does\nif (a < b && c > d) {\n"
                               "    // a comment, not counted\n"
                               "    start();  // pane: start\n"
                               "    if (x) {  // pane: compare\n"
                               "        a = b;  // pane: exchange\n"
                               "        b = a;  // pane: exchange\n"
                               "    } else {\n"
                               "        keep();  // pane: keep\n"
                               "    }\n}\n\n#endif\n";

// The sort's code is its templates, HTML-escaped, without the marks of the lines the code
// pane lights, which it gives apart, each line counted among the lines of code.
TEST(PagePack, ShowsTheSortsCodeAndTheLinesItsMarksName)
{
    const SortSource source = sortSource(sortHeader, "h");
    EXPECT_EQ(source.html,
              "// bubblePass does\nif (a &lt; b &amp;&amp; c &gt; d) {\n"
              "    // a comment, not counted\n    start();\n    if (x) {\n"
              "        a = b;\n        b = a;\n    } else {\n        keep();\n"
              "    }\n}\n");
    EXPECT_EQ(source.paneLines, "{ start: [1], compare: [2], keep: [6], exchange: [3, 4] }");
}

// A mark missing, or one the pane does not know, fails the build, naming it: a line renamed
// cannot build a page whose pane lights nothing.
TEST(PagePack, RefusesTheSortsCodeWithoutItsMarks)
{
    const std::string withoutKeep =
        std::string(sortHeader)
            .replace(sortHeader.find("  // pane: keep"), std::string("  // pane: keep").size(), "");
    const std::string misspelt = std::string(sortHeader)
                                     .replace(sortHeader.find("pane: start"),
                                              std::string("pane: start").size(),
                                              "pane: strat");
    for (const auto& [text, failure] :
         {std::pair{withoutKeep, "h: no line is marked // pane: keep, which the code pane lights"},
          std::pair{misspelt, "h: // pane: strat, a mark the code pane does not know"},
          std::pair{std::string("#endif\n"),
                    "h: no longer has the sort's templates where the page looks"}}) {
        try {
            sortSource(text, "h");
            ADD_FAILURE() << failure;
        } catch (const PackError& error) {
            EXPECT_EQ(error.what(), std::string(failure));
        }
    }
}

}  // namespace
