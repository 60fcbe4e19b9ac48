# The page's own sort, trace/wasm, built as a WebAssembly module by clang with Debian's
# wasm32-wasi libraries: a cross-compiled project of its own, whose sources compile in
# parallel and are rebuilt when a header they include changes. Without the toolchain the
# page replays its own values only. Sets page_module to the module's path, or to nothing.
option(REQUIRE_BROWSER_SORT "Stop when the toolchain for the page's in-browser sort is missing"
  ${in_ci})
set(module_packages "clang, lld-14, wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32 and libclang-rt-14-dev-wasm32")
find_program(WASM_CXX NAMES clang++-14 clang++)
set(BROWSER_SORT OFF)
if(WASM_CXX)
  # The toolchain is there when it builds and links a module that uses the C++ library.
  file(WRITE ${PROJECT_BINARY_DIR}/module_probe.cpp "#include <string>\nint probe(int n) { return static_cast<int>(std::to_string(n).size()); }\n")
  execute_process(COMMAND ${WASM_CXX} --target=wasm32-wasi -mexec-model=reactor
      ${PROJECT_BINARY_DIR}/module_probe.cpp -o ${PROJECT_BINARY_DIR}/module_probe.wasm
    RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
  if(probe EQUAL 0)
    set(BROWSER_SORT ON)
  endif()
endif()
set(page_module "")
if(BROWSER_SORT)
  include(ExternalProject)
  set(page_module ${PROJECT_BINARY_DIR}/trace_module.wasm)
  # One source of truth: the core library's own list.
  get_target_property(core_sources trace_core SOURCES)
  list(FILTER core_sources INCLUDE REGEX "[.]cpp$")
  list(TRANSFORM core_sources PREPEND ${PROJECT_SOURCE_DIR}/trace/)
  # But its sentences are looked up in the catalogs it carries, not by gettext.
  list(FILTER core_sources EXCLUDE REGEX "/catalog_gettext[.]cpp$")
  include(${PROJECT_SOURCE_DIR}/cmake/module_catalogs.cmake)
  list(APPEND core_sources ${PROJECT_SOURCE_DIR}/trace/core/catalog_carried.cpp ${module_catalogs})
  set(module_warnings ${warning_flags})
  if(WARNINGS_AS_ERRORS)
    list(APPEND module_warnings -Werror)
  endif()
  # Lists go to the module's project with | between their items.
  string(REPLACE ";" "|" core_sources "${core_sources}")
  string(REPLACE ";" "|" module_warnings "${module_warnings}")
  ExternalProject_Add(trace_module
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/trace/wasm
    BINARY_DIR ${PROJECT_BINARY_DIR}/wasm
    LIST_SEPARATOR |
    CMAKE_ARGS -G Ninja -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake
               -DCMAKE_CXX_COMPILER=${WASM_CXX} -DCMAKE_BUILD_TYPE=
               -DCORE_SOURCES=${core_sources} -DWARNINGS=${module_warnings}
               -DTRACE_DIR=${PROJECT_SOURCE_DIR}/trace -DSORT_DIR=${PROJECT_SOURCE_DIR}/src
               -DMODULE_DIR=${PROJECT_BINARY_DIR}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${page_module}
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD OFF)
  # The entry, like each layer, includes only what it uses: the core.
  check_layer_includes(trace_wasm_includes LAYER trace/wasm FOLDER ${PROJECT_SOURCE_DIR}/trace/wasm
    USES wasm core ROOTS ${PROJECT_SOURCE_DIR}/trace ${PROJECT_SOURCE_DIR}/src)
  add_dependencies(trace_module trace_wasm_includes module_catalogs)
elseif(REQUIRE_BROWSER_SORT)
  message(FATAL_ERROR "The page's in-browser sort needs clang for wasm32-wasi: install the Debian packages ${module_packages}")
else()
  message(STATUS "No clang for wasm32-wasi: pages replay their own values only (for the in-browser sort, install ${module_packages})")
endif()
