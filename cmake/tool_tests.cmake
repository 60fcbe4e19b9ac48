# The tests that need a tool beside GoogleTest. Each is added by tool_test, which names what
# brings its tool: where the tool is missing, the test is still listed, and skipped with one
# line that names the Debian package or the command that brings it, so that the run ends
# with the list of what was skipped; in CI a missing tool stops the configure instead.
set(trace $<TARGET_FILE:bubble_trace>)
set(here ${PROJECT_SOURCE_DIR}/tests)

include(${PROJECT_SOURCE_DIR}/cmake/tool_test.cmake)

find_program(XMLLINT xmllint)
find_program(RSVG_CONVERT rsvg-convert)
find_program(UNZIP unzip)
find_program(NODE node)
find_program(CHROMIUM NAMES chromium chromium-browser)
find_program(MAN man)
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(have_pictures_tools OFF)
if(XMLLINT AND RSVG_CONVERT)
  set(have_pictures_tools ON)
endif()
set(have_node OFF)
if(NODE)
  set(have_node ON)
endif()
# The browser's drivers come from npm ci, as the lockfile pins them.
set(have_browser OFF)
if(NODE AND CHROMIUM AND EXISTS ${PROJECT_SOURCE_DIR}/node_modules/playwright-core/package.json
   AND EXISTS ${PROJECT_SOURCE_DIR}/node_modules/axe-core/package.json)
  set(have_browser ON)
endif()
set(have_module_and_node OFF)
if(NODE AND BROWSER_SORT)
  set(have_module_and_node ON)
endif()
set(have_pyte OFF)
if(CURSES_FOUND AND DEBIAN_PYTHON)
  execute_process(COMMAND ${DEBIAN_PYTHON} -c "import pyte" RESULT_VARIABLE no_pyte
    OUTPUT_QUIET ERROR_QUIET)
  if(no_pyte EQUAL 0)
    set(have_pyte ON)
  endif()
endif()
set(have_man OFF)
if(MAN)
  set(have_man ON)
endif()

# The picture, read by a real XML parser and rendered.
tool_test(SvgPicture.IsWellFormedAndRenders FOUND have_pictures_tools
  NEEDS "libxml2-utils and librsvg2-bin"
  COMMAND bash ${here}/picture/svg_picture_check ${trace})

# The package for a learning platform, unzipped, and its manifest held to the structure of
# SCORM 1.2 by a real XML parser.
set(have_package_tools OFF)
if(XMLLINT AND UNZIP)
  set(have_package_tools ON)
endif()
tool_test(ScormPackage.UnzipsToThePageAndAManifestOfScorm12 FOUND have_package_tools
  NEEDS "libxml2-utils and unzip"
  COMMAND bash ${here}/scorm/scorm_package_check ${trace} ${here})

# The JSON read by Node's own parser and held against the report; the page's pure modules
# and its state under node:test; the module held against the program.
tool_test(TraceJson.SaysWhatTheReportSays FOUND have_node NEEDS nodejs
  COMMAND ${NODE} ${here}/cli/trace_json_check.mjs ${trace})
# Their words are the module's.
tool_test(PageModules.ReplayGradeAndSayAsTheProgramDoes FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} --test ${here}/page/modules_test.mjs)
tool_test(PageState.EachKeyInEachModeAndTheAddressRoundTrip FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} --test ${here}/page/page_state_test.mjs)
if(have_module_and_node)
  set_tests_properties(PageModules.ReplayGradeAndSayAsTheProgramDoes
    PageState.EachKeyInEachModeAndTheAddressRoundTrip PROPERTIES
    ENVIRONMENT "BUBBLE_TRACE=${trace};PAGE_MODULE=${page_module}")
endif()
tool_test(PageModules.KeepToTheirRooms FOUND have_node NEEDS nodejs
  COMMAND ${NODE} --test ${here}/page/module_rooms_test.mjs)
# The page's script composes no sentence: its modules read as the parser reads them.
set(have_parser OFF)
if(NODE AND EXISTS ${PROJECT_SOURCE_DIR}/node_modules/espree/package.json)
  set(have_parser ON)
endif()
tool_test(PageScript.ComposesNoSentence FOUND have_parser NEEDS "nodejs, and npm ci for espree"
  COMMAND ${NODE} --test ${here}/page/no_prose_test.mjs)
tool_test(PageFlashes.CountsGeneralAndRedFlashesAsTheGuidelineDefinesThem FOUND have_node
  NEEDS nodejs COMMAND ${NODE} --test ${here}/page/flashes_test.mjs)
# The page's side of a learning platform, in a tree of fake windows.
tool_test(PagePlatform.FindsTheApiAndReportsTheLessonInOrder FOUND have_node NEEDS nodejs
  COMMAND ${NODE} --test ${here}/page/platform_test.mjs)
tool_test(PageKeys.AreTheTableOfKeys FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} ${here}/page/page_keys_test.mjs ${trace})
if(have_module_and_node)
  set_tests_properties(PageKeys.AreTheTableOfKeys PROPERTIES ENVIRONMENT "PAGE_MODULE=${page_module}")
endif()
# The page's catalogs, which the build carries into it where the gettext tools are there.
set(have_page_catalogs OFF)
if(NODE AND MSGFMT AND MSGCMP AND XGETTEXT AND MSGMERGE)
  set(have_page_catalogs ON)
endif()
tool_test(PageCatalog.SaysTheTablesInEachLanguage FOUND have_page_catalogs NEEDS "nodejs and gettext"
  COMMAND ${NODE} --test ${here}/page/catalog_test.mjs)
if(have_page_catalogs)
  set_tests_properties(PageCatalog.SaysTheTablesInEachLanguage PROPERTIES
    ENVIRONMENT "PAGE_CATALOGS=${CMAKE_BINARY_DIR}/generated/page_assets.cpp.catalogs.mjs")
endif()
tool_test(TraceModule.SaysWhatTheProgramSays FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} ${here}/wasm/trace_module_check.mjs ${trace} ${page_module})
tool_test(PageSpeech.SaysTheProgramsSentencesInEachLanguage FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} ${here}/page/speech_test.mjs ${page_module})
tool_test(PageYourself.MovesCursorFixUndoAndTheAddress FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} ${here}/page/yourself_state_test.mjs ${trace} ${page_module})
tool_test(PageLesson.WalksTheExercisesAndKeepsTheWorkInTheAddress FOUND have_module_and_node
  NEEDS "nodejs and the WebAssembly toolchain (${module_packages})"
  COMMAND ${NODE} ${here}/page/lesson_state_test.mjs ${trace} ${page_module})

# tool_test_in_parts(NAME PARTS FOUND variable NEEDS "what brings it" COMMAND command...)
# adds the test NAME in PARTS parts, NAME.Part1 and on, each a test of its own that runs
# COMMAND --part=K/PARTS, the Kth of every PARTS of the file's tests
# (tests/support/parts.mjs), so that none takes long and they may run at once.
function(tool_test_in_parts name parts)
  cmake_parse_arguments(PARSE_ARGV 2 test "" "FOUND;NEEDS" "COMMAND")
  foreach(part RANGE 1 ${parts})
    tool_test(${name}.Part${part} FOUND ${test_FOUND} NEEDS "${test_NEEDS}"
      COMMAND ${test_COMMAND} --part=${part}/${parts})
  endforeach()
endfunction()

# The page walked in chromium by playwright-core, and looked at with axe-core.
set(browser_needs "chromium, nodejs, and npm ci for playwright-core and axe-core")
tool_test_in_parts(Page.StepsThroughTheSortInABrowser 5 FOUND have_browser
  NEEDS "${browser_needs}" COMMAND ${NODE} ${here}/page/page_test.mjs ${trace})
if(have_browser)
  foreach(part RANGE 1 5)
    set_tests_properties(Page.StepsThroughTheSortInABrowser.Part${part} PROPERTIES
      ENVIRONMENT "PAGE_MODULE=${page_module}")
  endforeach()
endif()
tool_test(Page.SaysEachMessageAgainInTheLanguageChosen FOUND have_browser
  NEEDS "${browser_needs}" COMMAND ${NODE} ${here}/page/page_languages_test.mjs ${trace})
tool_test_in_parts(Page.AsksBeforeItShows 2 FOUND have_browser NEEDS "${browser_needs}"
  COMMAND ${NODE} ${here}/page/page_predict_test.mjs ${trace})
tool_test_in_parts(Page.ReadsRightOnEveryScreenAndToEveryReader 4 FOUND have_browser
  NEEDS "${browser_needs}" COMMAND ${NODE} ${here}/page/page_view_test.mjs ${trace})
tool_test_in_parts(Page.ReadsInTheDarkAsInTheLight 2 FOUND have_browser NEEDS "${browser_needs}"
  COMMAND ${NODE} ${here}/page/page_scheme_test.mjs ${trace})
tool_test(Page.WalksALessonByTheKeyboard FOUND have_browser NEEDS "${browser_needs}"
  COMMAND ${NODE} ${here}/page/page_lesson_test.mjs ${trace})
# The package's page framed by a learning platform that runs a real run-time of SCORM 1.2,
# from npm ci as the lockfile pins it.
set(have_platform_browser OFF)
if(have_browser AND EXISTS ${PROJECT_SOURCE_DIR}/node_modules/scorm-again/package.json)
  set(have_platform_browser ON)
endif()
tool_test(Page.ReportsToALearningPlatformOfScorm12 FOUND have_platform_browser
  NEEDS "${browser_needs}, and scorm-again"
  COMMAND ${NODE} ${here}/page/page_platform_test.mjs ${trace})
tool_test_in_parts(Page.FlashesAtMostThreeTimesASecondAtEverySpeed 6 FOUND have_browser
  NEEDS "${browser_needs}" COMMAND ${NODE} ${here}/page/page_flash_test.mjs ${trace})

# The page's main flows in each of the three engines: Chromium, Firefox and WebKit.
find_program(FIREFOX NAMES firefox-esr firefox)
find_program(WEBKIT_DRIVER WebKitWebDriver)
find_program(XVFB_RUN xvfb-run)
file(GLOB mini_browser /usr/lib/*/webkit2gtk-4.*/MiniBrowser)
set(engine_chromium_found ${have_browser})
set(engine_chromium_needs "${browser_needs}")
set(engine_firefox_found OFF)
if(NODE AND FIREFOX AND EXISTS ${PROJECT_SOURCE_DIR}/node_modules/puppeteer-core/package.json)
  set(engine_firefox_found ON)
endif()
set(engine_firefox_needs "firefox-esr, nodejs, and npm ci for puppeteer-core")
set(engine_webkit_found OFF)
if(NODE AND WEBKIT_DRIVER AND XVFB_RUN AND mini_browser)
  set(engine_webkit_found ON)
endif()
set(engine_webkit_needs "webkit2gtk-driver, xvfb and nodejs")
set(engine_parts 4)
foreach(engine Chromium Firefox WebKit)
  string(TOLOWER ${engine} engine_name)
  tool_test_in_parts(Page.WorksIn${engine} ${engine_parts} FOUND engine_${engine_name}_found
    NEEDS "${engine_${engine_name}_needs}"
    COMMAND ${NODE} ${here}/page/page_engines_test.mjs ${engine_name} ${trace})
  tool_test(Page.SortsItYourselfIn${engine} FOUND engine_${engine_name}_found
    NEEDS "${engine_${engine_name}_needs}"
    COMMAND ${NODE} ${here}/page/page_yourself_test.mjs ${engine_name} ${trace})
endforeach()
# WebKit starts a browser for each window, which on a loaded machine can take a minute or two
# (tests/support/engines.mjs waits that long, then says so), so its whole run may take longer.
set_tests_properties(Page.SortsItYourselfInWebKit PROPERTIES TIMEOUT 900)
foreach(part RANGE 1 ${engine_parts})
  set_tests_properties(Page.WorksInWebKit.Part${part} PROPERTIES TIMEOUT 900)
endforeach()

# The terminal player under a pseudo-terminal, read by Debian's terminal emulator for tests:
# in eight parts, each a test of its own, so that none takes long and they may run at once.
foreach(part RANGE 1 8)
  tool_test(Player.StepsThroughTheSortInATerminal.Part${part} FOUND have_pyte
    NEEDS "libncurses-dev and python3-pyte"
    COMMAND ${DEBIAN_PYTHON} ${here}/player/player_test.py ${trace} --part=${part}/8)
endforeach()

# The languages: each catalog held to its table of sentences (of those that have one:
# tests/core/catalog_LL.json), and the program's report, errors and help in each language,
# as the environment chooses it.
foreach(language IN LISTS catalog_languages)
  if(NOT EXISTS ${here}/core/catalog_${language}.json)
    continue()
  endif()
  tool_test(Catalog.SaysEachSentenceIn_${language} FOUND TRANSLATIONS NEEDS gettext
    COMMAND $<TARGET_FILE:language_tests>)
  if(TRANSLATIONS)
    set_tests_properties(Catalog.SaysEachSentenceIn_${language} PROPERTIES
      ENVIRONMENT "LANGUAGE=${language};LANG=C.UTF-8;LC_ALL=;LC_MESSAGES=")
  endif()
endforeach()
tool_test(Catalog.SaysEachSentenceAsTheModuleCarriesIt FOUND TRANSLATIONS NEEDS gettext
  COMMAND $<TARGET_FILE:carried_language_tests>)
if(TRANSLATIONS)
  add_dependencies(carried_language_tests catalogs)
endif()
tool_test(Languages.TheTraceSpeaksAsTheEnvironmentChooses FOUND TRANSLATIONS NEEDS gettext
  COMMAND bash ${here}/cli/language_check ${trace} ${here}/cli/languages)
tool_test(Languages.OneAddedToLinguasAloneIsSpokenCarriedAndInstalled FOUND TRANSLATIONS
  NEEDS gettext COMMAND bash ${here}/cli/new_language_check ${PROJECT_SOURCE_DIR})
tool_test(Languages.EveryCatalogHoldsEverySentenceAndNoOther FOUND TRANSLATIONS NEEDS gettext
  COMMAND bash ${here}/cli/catalog_check ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR} ${catalog_template}
          ${MSGFMT} ${MSGCMP})

# The manual pages render without a warning, and bubble_trace(1) lists what --help does.
tool_test(Manual.RendersAndListsTheOptionsOfHelp FOUND have_man NEEDS "man-db and groff-base"
  COMMAND bash ${here}/cli/manual_check ${trace} ${CMAKE_BINARY_DIR}/man)

# Installs into a fresh prefix and runs what was installed.
add_test(NAME Install.TheInstalledProgramsRun
  COMMAND bash ${here}/cli/install_check ${CMAKE_BINARY_DIR}
          ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_MANDIR}
          ${PROJECT_VERSION} ${CMAKE_INSTALL_LOCALEDIR} ${TRANSLATIONS} "${catalog_languages}")

# The project as a newcomer meets it: the tests that did not run named where the run ends.
add_test(NAME Project.NamesTheSkippedTestsWhereTheRunEnds
  COMMAND bash ${here}/project/skips_check ${PROJECT_SOURCE_DIR})
tool_test(Project.LockedPackagesAskNoMoreOfNodeThanPromised FOUND have_node NEEDS nodejs
  COMMAND ${NODE} ${here}/project/node_engines_check.mjs ${PROJECT_SOURCE_DIR})
# The docs' commands of the programs write nothing outside build/.
add_test(NAME Project.DocsCommandsWriteOnlyIntoBuild
  COMMAND bash ${here}/project/doc_commands_check ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
# docs/json.md's examples are the program's output, and its table names the keys it writes;
# bubble_trace(1) says what each document holds.
tool_test(Project.JsonDocShowsWhatTheProgramWrites FOUND have_node NEEDS nodejs
  COMMAND ${NODE} ${here}/project/json_doc_check.mjs ${trace} ${PROJECT_SOURCE_DIR})
# bubble_trace(1)'s EXIT STATUS says each way the program ends, with the status it gives.
add_test(NAME Project.ManualSaysHowEachWayOfEndingExits
  COMMAND bash ${here}/project/manual_exit_check ${PROJECT_SOURCE_DIR} ${trace})
# Every link of the docs resolves, and the manual pages in the tree name the version.
add_test(NAME Project.DocsLinksResolveAndTheManualsNameTheVersion
  COMMAND bash ${here}/project/docs_check ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})

# Sorting it yourself in the terminal player, each way a sort ends, under a pseudo-terminal.
tool_test(Player.SortsItYourselfInATerminal FOUND have_pyte
  NEEDS "libncurses-dev and python3-pyte"
  COMMAND ${DEBIAN_PYTHON} ${here}/player/player_yourself_test.py ${trace})
