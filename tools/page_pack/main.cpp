// page_pack: the page's build, run by cmake/page.cmake on the build machine.
//
//   page_pack sentences --script=main.js --keys=core/keys.h --out=PREFIX
//     writes PREFIX.modules, the script's modules found from main.js's imports, a path a
//     line (for xgettext --files-from), and PREFIX.phrases.js, the phrases of the page's keys.
//   page_pack page --page=trace/page --script=main.js --start=start.js --sort=array_routines.h
//                  [--module=trace_module.wasm] [--catalog=LL=cut.po]... --out=page_assets.cpp
//     writes the C++ unit that holds the page's files (page/page_assets.h), where it differs
//     from the one there, and beside it OUT.catalogs.mjs, the catalogs for the page's tests,
//     and OUT.script.js and OUT.start.js, the script and its start as the page runs them.
//
// A fault of the sources is one line on standard error, naming its file and line, and
// status 1; a command it cannot read, its usage and status 2.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "page_pack.h"

namespace {

namespace fs = std::filesystem;

// Options is the command's options: each --name=value, a name given more than once
// keeping each value.
using Options = std::multimap<std::string, std::string>;

std::string textOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw PackError(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        throw PackError(file.string() + ": cannot be written");
    }
}

// writeIfChanged writes text to file unless file holds it already, so that what depends on
// file is not built again for nothing.
void writeIfChanged(const fs::path& file, const std::string& text)
{
    if (fs::exists(file) && textOf(file) == text) {
        return;
    }
    write(file, text);
}

std::string option(const Options& options, const std::string& name)
{
    const auto found = options.find(name);
    if (found == options.end()) {
        throw std::invalid_argument("--" + name + " is missing");
    }
    return found->second;
}

void sentences(const Options& options)
{
    const std::string out = option(options, "out");
    std::string list;
    for (const ScriptModule& module : moduleGraph(option(options, "script"))) {
        list += module.file.string() + "\n";
    }
    write(out + ".modules", list);
    const std::string keys = option(options, "keys");
    write(out + ".phrases.js", keyPhrases(textOf(keys), keys));
}

// assetsUnit is the C++ unit of the page's assets, each of bytes.
std::string assetsUnit(const std::map<std::string, std::string>& arrays,
                       const std::string& styleDigest, const std::string& scriptDigest,
                       const std::string& bundleDigest)
{
    std::string unit =
        "// Made by page_pack (tools/page_pack) from trace/page and src/array_routines.h.\n"
        "#include \"page/page_assets.h\"\n\n#include <cstddef>\n\nnamespace {\n"
        "// Bytes, not characters: a char may be signed, and the text is UTF-8.\n";
    for (const char* name :
         {"markup", "style", "script", "sortSource", "module", "catalogs", "bundle"}) {
        unit += std::string("const unsigned char ") + name + "[] = {\n" +
                byteArray(arrays.at(name)) + "};\n";
    }
    return unit +
           "\ntemplate <std::size_t size>\n"
           "std::string_view text(const unsigned char (&bytes)[size])\n{\n"
           "    return {reinterpret_cast<const char*>(bytes), size - 1};\n}\n"
           "}  // namespace\n\nconst PageAssets& builtInPageAssets()\n{\n"
           "    static const PageAssets assets{text(markup), text(style), text(script),\n"
           "                                   text(sortSource), \"" +
           styleDigest + "\",\n                                   \"" + scriptDigest +
           "\", text(module), text(catalogs),\n"
           "                                   text(bundle), \"" +
           bundleDigest + "\"};\n    return assets;\n}\n";
}

void page(const Options& options)
{
    const fs::path folder = option(options, "page");
    const std::string out = option(options, "out");
    std::vector<std::pair<std::string, std::string>> catalogs;
    for (auto [at, end] = options.equal_range("catalog"); at != end; ++at) {
        const std::size_t equals = at->second.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("--catalog=" + at->second + " is not LL=file.po");
        }
        catalogs.emplace_back(at->second.substr(0, equals), textOf(at->second.substr(equals + 1)));
    }
    const PackedCatalogs packed = packCatalogs(catalogs);
    write(out + ".catalogs.mjs", "export const pageCatalogs = " + packed.literal + ";\n");
    // The script starts by inflating the catalogs that the page carries gzipped, before any
    // module runs (catalog.js's carriedCatalogs); the page carries the script itself gzipped,
    // and as text only its start, which inflates and runs it.
    // And with the lines of the sort's code that its code pane lights, as their marks say.
    const std::string sort = option(options, "sort");
    const SortSource source = sortSource(textOf(sort), sort);
    const std::string script =
        joinedScript(moduleGraph(option(options, "script")),
                     "const pageCatalogs = carriedCatalogs(" + packed.plurals + ");\n" +
                         "const paneLines = " + source.paneLines + ";\n");
    const std::string start = joinedScript(moduleGraph(option(options, "start")), "");
    write(out + ".script.js", script);
    write(out + ".start.js", start);
    const std::vector<std::string_view> fields = {"policy",
                                                  "lang",
                                                  "title",
                                                  "style",
                                                  "source",
                                                  "trace",
                                                  "keys",
                                                  "keyactions",
                                                  "module",
                                                  "catalogs",
                                                  "bundle",
                                                  "script",
                                                  "yourselfkeys",
                                                  "yourselfkeyactions",
                                                  "words"};
    const fs::path markupFile = folder / "page.html";
    const std::string style = tightStyle(textOf(folder / "page.css"));
    const auto moduleFile = options.find("module");
    const bool hasModule = moduleFile != options.end() && fs::exists(moduleFile->second);
    const std::map<std::string, std::string> arrays = {
        {"markup", checkedMarkup(textOf(markupFile), markupFile.string(), fields)},
        {"style", style},
        {"script", start},
        {"sortSource", source.html},
        {"module", hasModule ? gzipped(textOf(moduleFile->second)) : ""},
        {"catalogs", catalogs.empty() ? "" : gzipped(packed.json)},
        {"bundle", gzipped(script)},
    };
    writeIfChanged(out, assetsUnit(arrays, sha256Hex(style), sha256Hex(start), sha256Hex(script)));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.empty() || (arguments[0] != "sentences" && arguments[0] != "page")) {
            throw std::invalid_argument("no command");
        }
        Options options;
        for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) {
            const std::size_t equals = it->find('=');
            if (it->rfind("--", 0) != 0 || equals == std::string::npos) {
                throw std::invalid_argument(*it + " is not --name=value");
            }
            options.emplace(it->substr(2, equals - 2), it->substr(equals + 1));
        }
        if (arguments[0] == "sentences") {
            sentences(options);
        } else {
            page(options);
        }
    } catch (const PackError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const std::invalid_argument& error) {
        std::cerr << "page_pack: " << error.what()
                  << "\nUsage: page_pack sentences --script=main.js --keys=keys.h --out=PREFIX\n"
                     "       page_pack page --page=DIR --script=main.js --start=start.js "
                     "--sort=HEADER [--module=WASM] [--catalog=LL=FILE.po]... --out=FILE.cpp\n";
        return 2;
    }
    return 0;
}
