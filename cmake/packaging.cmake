# The manual pages, the install layout and the Debian package.
# The Debian revision: the package of version 1.0.0 is 1.0.0-1, and its changelog is
# changelog.Debian, as for any package of upstream code.
set(PACKAGE_REVISION 1)

# The manual pages as they are (their footers name the version, so that man -l shows it in
# the source tree too, and a test holds it to the project's), and the package's changelog
# with the version and the maintainer filled in, compressed as Debian wants them (gzip -9n:
# no name, no time stamp).
configure_file(${PROJECT_SOURCE_DIR}/man/sorting_demo.1 man/sorting_demo.1 COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/man/bubble_trace.1 man/bubble_trace.1 COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog packaging/changelog.Debian @ONLY)
set(compressed_docs)
foreach(plain man/sorting_demo.1 man/bubble_trace.1 packaging/changelog.Debian)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${plain}.gz
    COMMAND gzip -9nf --keep ${CMAKE_BINARY_DIR}/${plain}
    DEPENDS ${CMAKE_BINARY_DIR}/${plain}
    VERBATIM)
  list(APPEND compressed_docs ${CMAKE_BINARY_DIR}/${plain}.gz)
endforeach()
add_custom_target(docs ALL DEPENDS ${compressed_docs})

include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS sorting_demo bubble_trace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/man/sorting_demo.1.gz ${CMAKE_BINARY_DIR}/man/bubble_trace.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/copyright
  ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME})

# A Debian package of the programs (cpack -G DEB, or the package preset).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bubble sort shown at work, pass by pass")
# The long description; CPack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
For learning and teaching sorting: sorting_demo sorts six fixed integers with a
bubble sort that ends after the first pass without an exchange and makes each
pass one position shorter, and prints them before and after. bubble_trace runs
the same sort on your own numbers and shows every pass, its comparisons and
exchanges, and what the input predicted: as text, as an SVG picture, as JSON,
as a page that replays the sort step by step in a browser, or step by step in
the terminal (bubble_trace --play, drawn with ncurses).]])
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PACKAGE_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
