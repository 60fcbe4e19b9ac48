# The toolchain of the page's own sort: Debian's clang for wasm32-wasi, with the C++ library
# of libc++-14-dev-wasm32 and the C library of wasi-libc. The compiler comes as
# CMAKE_CXX_COMPILER from cmake/wasm_module.cmake, which found it.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# A module is linked only at the end: the compiler's checks need not link one.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
