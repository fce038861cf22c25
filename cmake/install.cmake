# Installing and packaging Quarnex.
#
#   cmake --install BUILD [--prefix DIR]   libquarnex.so (with its SONAME
#       libquarnex.so.12), the component libtolm.so.1 beside it, quarnex.h,
#       the quarnex command with its man pages (quarnex(1), quarnex-machine(5))
#       and bash and zsh completions,
#       the CMake package
#       (find_package(Quarnex) gives Quarnex::quarnex), the pkg-config file
#       quarnex.pc and the Python module (in the interpreter's own folder).
#   cpack -G DEB (in BUILD)                 the same as Debian packages
#       (cmake/debian-package.cmake).
#   Windows build: cpack -G ZIP             quarnex.dll, quarnex.exe, quarnex.h.
#
# The example host in examples/ is built here too, against the same target a
# consumer gets from the package.
if(NOT WIN32 AND CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version)
  # Debian and its derivatives: the multiarch library folder under every
  # prefix (the loader, pkg-config and CMake search /usr/local/lib/<arch> as
  # well as /usr/lib/<arch>), so that the packages built from any
  # configuration have it. A folder given with -DCMAKE_INSTALL_LIBDIR stays;
  # GNUInstallDirs' "lib" for prefixes other than /usr, kept in the cache of
  # an older configuration, gives way.
  get_property(help CACHE CMAKE_INSTALL_LIBDIR PROPERTY HELPSTRING)
  if(NOT DEFINED CMAKE_INSTALL_LIBDIR OR
     (CMAKE_INSTALL_LIBDIR STREQUAL "lib" AND help STREQUAL "Object code libraries (lib)"))
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH
        "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE})" FORCE)
  endif()
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

if(NOT WIN32)
  # The installed command links the library in and finds the component in
  # the library folder, by this path from its own folder (fixed here, so
  # that it holds under any prefix).
  file(RELATIVE_PATH QUARNEX_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
  string(REGEX REPLACE "/$" "" QUARNEX_BIN_TO_LIB "${QUARNEX_BIN_TO_LIB}")
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/linux/linux_system.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS QUARNEX_PROGRAM_COMPONENT_FOLDER="${QUARNEX_BIN_TO_LIB}")
  if(TARGET quarnex_tests)
    target_compile_definitions(quarnex_tests PRIVATE QUARNEX_PROGRAM_COMPONENT_FOLDER="${QUARNEX_BIN_TO_LIB}")
  endif()
endif()

set_target_properties(quarnex_shared PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}
  EXPORT_NAME quarnex)
target_include_directories(quarnex_shared INTERFACE
  $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
add_library(Quarnex::quarnex ALIAS quarnex_shared)

add_subdirectory(examples)

# `import quarnex` from the build folder finds the library beside it.
configure_file(${CMAKE_SOURCE_DIR}/python/quarnex.py ${CMAKE_BINARY_DIR}/quarnex.py COPYONLY)

set(QUARNEX_PACKAGE_CONTACT "Quarnex maintainers <maintainers@quarnex.invalid>"
    CACHE STRING "Maintainer named in the packages")
set(CPACK_PACKAGE_NAME quarnex)
set(CPACK_PACKAGE_VENDOR Quarnex)
set(CPACK_PACKAGE_CONTACT "${QUARNEX_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # The linker writes an import library for every program too; the
  # command's must not take the name of the DLL's (libquarnex.dll.a), or
  # hosts linked with it would import QvFunc from quarnex.exe.
  set_target_properties(quarnex_cli PROPERTIES ARCHIVE_OUTPUT_NAME quarnex_cli)
  # One folder: the DLL, the command and the header.
  install(TARGETS quarnex_shared RUNTIME DESTINATION . ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
  install(TARGETS quarnex_cli RUNTIME DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/include/quarnex.h ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Processor information library and command")
  set(CPACK_SYSTEM_NAME win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  # Debian packages, one per part, as a distribution would split them:
  #   libquarnex12       libquarnex.so.12 and the component libtolm.so.1
  #   libquarnex-dev     quarnex.h, libquarnex.so, the CMake and pkg-config files
  #   quarnex            the command, its man pages and shell completions
  #   python3-quarnex    the Python module
  install(TARGETS quarnex_shared EXPORT QuarnexTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(FILES ${CMAKE_SOURCE_DIR}/include/quarnex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
          COMPONENT development)
  install(TARGETS quarnex_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT command)
  # The man pages, compressed as the man readers expect them: the command's
  # and the machine-file format's.
  find_program(QUARNEX_GZIP gzip REQUIRED)
  function(quarnex_man_page page section component)
    set(compressed ${CMAKE_BINARY_DIR}/${page}.${section}.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${QUARNEX_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/man/${page}.${section} > ${compressed}
      DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}.${section} VERBATIM)
    add_custom_target(${page}_man_${section} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
  endfunction()
  quarnex_man_page(quarnex 1 command)
  quarnex_man_page(quarnex-machine 5 command)
  # Shell completions where bash-completion and Debian's zsh look for them.
  install(FILES ${CMAKE_SOURCE_DIR}/completions/quarnex.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quarnex COMPONENT command)
  install(FILES ${CMAKE_SOURCE_DIR}/completions/_quarnex DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions
          COMPONENT command)
  if(TARGET tolm)
    # The library loads the component from its own folder; the command,
    # which links the library in, from the library folder (see above).
    install(TARGETS tolm LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_SKIP)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT license)

  set(QUARNEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quarnex)
  install(EXPORT QuarnexTargets NAMESPACE Quarnex:: DESTINATION ${QUARNEX_CMAKE_DIR} COMPONENT development)
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/QuarnexConfig.cmake.in
    ${CMAKE_BINARY_DIR}/QuarnexConfig.cmake INSTALL_DESTINATION ${QUARNEX_CMAKE_DIR})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/QuarnexConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/QuarnexConfig.cmake ${CMAKE_BINARY_DIR}/QuarnexConfigVersion.cmake
    DESTINATION ${QUARNEX_CMAKE_DIR} COMPONENT development)

  # The pkg-config file finds the prefix from its own place, so that
  # `cmake --install --prefix DIR` and the packages need no other copy.
  file(RELATIVE_PATH QUARNEX_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  string(REGEX REPLACE "/$" "" QUARNEX_PC_TO_PREFIX "${QUARNEX_PC_TO_PREFIX}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/quarnex.pc.in ${CMAKE_BINARY_DIR}/quarnex.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/quarnex.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT development)

  include(${CMAKE_SOURCE_DIR}/cmake/python-install.cmake)
  include(${CMAKE_SOURCE_DIR}/cmake/debian-package.cmake)
endif()
include(CPack)

if(QUARNEX_TESTS)
  # The example host against this build's library (under Wine on Windows).
  add_test(NAME example_host COMMAND quarnex_example_host WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(example_host PROPERTIES PASS_REGULAR_EXPRESSION "Version: +B12\\.0817\\.01")
  if(WIN32)
    add_test(NAME windows_zip
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -P ${CMAKE_SOURCE_DIR}/cmake/check-windows-zip.cmake)
  endif()
endif()
