# The page's own sort: the core's sources and the module's entry, trace/wasm, built a
# second time as a WebAssembly module for the browser by clang with Debian's wasm32-wasi
# libraries. Without them the page replays its own values only. Sets page_module to the
# module's path, or to nothing.
option(REQUIRE_BROWSER_SORT "Stop when the toolchain for the page's in-browser sort is missing" OFF)
set(module_packages "clang, lld-14, wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32 and libclang-rt-14-dev-wasm32")
find_program(WASM_CXX NAMES clang++-14 clang++)
set(BROWSER_SORT OFF)
if(WASM_CXX)
  # The toolchain is there when it builds and links a module that uses the C++ library.
  file(WRITE ${CMAKE_BINARY_DIR}/module_probe.cpp "#include <string>\nint probe(int n) { return static_cast<int>(std::to_string(n).size()); }\n")
  execute_process(COMMAND ${WASM_CXX} --target=wasm32-wasi -mexec-model=reactor
      ${CMAKE_BINARY_DIR}/module_probe.cpp -o ${CMAKE_BINARY_DIR}/module_probe.wasm
    RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
  if(probe EQUAL 0)
    set(BROWSER_SORT ON)
  endif()
endif()
set(page_module "")
if(BROWSER_SORT)
  set(page_module ${PROJECT_BINARY_DIR}/trace_module.wasm)
  # One source of truth: the core library's own list, and the entry.
  get_target_property(core_sources trace_core SOURCES)
  list(FILTER core_sources INCLUDE REGEX "[.]cpp$")
  set(module_sources ${PROJECT_SOURCE_DIR}/trace/wasm/trace_module.cpp ${core_sources})
  file(GLOB module_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/trace/core/*.h
    ${PROJECT_SOURCE_DIR}/src/*.h)
  set(module_flags --target=wasm32-wasi -std=c++17 -O2 -fno-exceptions -ffunction-sections
    -fdata-sections -mexec-model=reactor -Wl,--gc-sections -Wl,--strip-all ${project_warnings})
  set(wasm_checked ${CMAKE_CURRENT_BINARY_DIR}/wasm_layer.checked)
  add_custom_command(OUTPUT ${wasm_checked}
    COMMAND ${CMAKE_COMMAND} -DLAYER=wasm -DUSES=wasm|core
            -DFILES=${PROJECT_SOURCE_DIR}/trace/wasm/trace_module.cpp -DSTAMP=${wasm_checked}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/trace/wasm/trace_module.cpp
    VERBATIM)
  add_custom_command(
    OUTPUT ${page_module}
    COMMAND ${WASM_CXX} ${module_flags} -I${PROJECT_SOURCE_DIR}/trace -I${PROJECT_SOURCE_DIR}/src
            ${module_sources} -o ${page_module}
    DEPENDS ${module_sources} ${module_headers} ${wasm_checked}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/trace
    COMMENT "Building the page's own sort as a WebAssembly module"
    VERBATIM COMMAND_EXPAND_LISTS)
elseif(REQUIRE_BROWSER_SORT)
  message(FATAL_ERROR "The page's in-browser sort needs clang for wasm32-wasi: install the Debian packages ${module_packages}")
else()
  message(STATUS "No clang for wasm32-wasi: pages replay their own values only (for the in-browser sort, install ${module_packages})")
endif()
