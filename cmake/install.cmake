# Installing and packaging Quarnex.
#
#   cmake --install BUILD [--prefix DIR]   libquarnex.so (with its SONAME
#       libquarnex.so.12), the component libtolm.so.1 beside it, quarnex.h,
#       the identification library libquarnexid.so (SONAME libquarnexid.so.1)
#       with quarnexid.h, quarnexid.hpp and its man page quarnexid(3),
#       the quarnex command with its man pages (quarnex(1), quarnex-machine(5))
#       and bash and zsh completions,
#       the CMake package (find_package(Quarnex) gives Quarnex::quarnex and
#       Quarnex::quarnexid), the pkg-config files quarnex.pc and
#       quarnexid.pc and the Python module (in the interpreter's own folder).
#   cpack -G DEB (in BUILD)                 the same as Debian packages
#       (cmake/debian-package.cmake).
#   Windows build: cpack -G ZIP             quarnex.dll, quarnex.exe, quarnex.h,
#       quarnexid.dll with its import library, quarnexid.h, quarnexid.hpp
#       (quarnex-VERSION-win32.zip); the same files of the 64-bit build,
#       for 64-bit hosts (quarnex-VERSION-win64.zip); the identification
#       library's build alone (QUARNEX_ID_ONLY): quarnexid.dll with its
#       import library, quarnexid.h, quarnexid.hpp.
#
# The example programs in examples/ are built here too, against the same
# targets a consumer gets from the package.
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

if(NOT QUARNEX_ID_ONLY)
  set_target_properties(quarnex_shared PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME quarnex)
  target_include_directories(quarnex_shared INTERFACE
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  add_library(Quarnex::quarnex ALIAS quarnex_shared)

  # `import quarnex` from the build folder finds the library beside it.
  configure_file(${CMAKE_SOURCE_DIR}/python/quarnex.py ${CMAKE_BINARY_DIR}/quarnex.py COPYONLY)
endif()
if(TARGET quarnexid)
  # The interface's version, major.minor of QXID_API_VERSION (quarnexid.h),
  # for pkg-config --atleast-version.
  file(STRINGS ${CMAKE_SOURCE_DIR}/include/quarnexid.h api_line REGEX "^#define QXID_API_VERSION 0x[0-9a-fA-F]+u?$")
  if(NOT api_line MATCHES "0x([0-9a-fA-F]+)")
    message(FATAL_ERROR "include/quarnexid.h: no QXID_API_VERSION")
  endif()
  math(EXPR api_major "0x${CMAKE_MATCH_1} >> 16")
  math(EXPR api_minor "0x${CMAKE_MATCH_1} & 0xFFFF")
  set(QUARNEXID_VERSION ${api_major}.${api_minor})
  set_target_properties(quarnexid PROPERTIES EXPORT_NAME quarnexid)
  target_include_directories(quarnexid INTERFACE
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  add_library(Quarnex::quarnexid ALIAS quarnexid)
endif()

add_subdirectory(examples)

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
  # One folder, in a zip named for its system. The identification library
  # with its import library (libquarnexid.dll.a, for MinGW's linker) and both
  # headers in every build; Quarnex's library and command beside them but in
  # the identification library's build alone.
  install(TARGETS quarnexid RUNTIME DESTINATION . ARCHIVE DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/include/quarnexid.h ${CMAKE_SOURCE_DIR}/include/quarnexid.hpp DESTINATION .)
  set(QUARNEX_ZIP_CONTENTS quarnexid.dll libquarnexid.dll.a quarnexid.h quarnexid.hpp)
  if(QUARNEX_ID_ONLY)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Processor identification library")
  else()
    # The linker writes an import library for every program too; the
    # command's must not take the name of the DLL's (libquarnex.dll.a), or
    # hosts linked with it would import QvFunc from quarnex.exe.
    set_target_properties(quarnex_cli PROPERTIES ARCHIVE_OUTPUT_NAME quarnex_cli)
    install(TARGETS quarnex_shared RUNTIME DESTINATION . ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
    install(TARGETS quarnex_cli RUNTIME DESTINATION .)
    install(FILES ${CMAKE_SOURCE_DIR}/include/quarnex.h DESTINATION .)
    list(APPEND QUARNEX_ZIP_CONTENTS quarnex.dll quarnex.exe quarnex.h)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Processor information library and command")
  endif()
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_SYSTEM_NAME win64)
  else()
    set(CPACK_SYSTEM_NAME win32)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
  list(APPEND QUARNEX_ZIP_CONTENTS LICENSE)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  # Debian packages, one per part, as a distribution would split them:
  #   libquarnex12       libquarnex.so.12 and the component libtolm.so.1
  #   libquarnexid1      libquarnexid.so.1, the identification library
  #   libquarnex-dev     quarnex.h, quarnexid.h, quarnexid.hpp, libquarnex.so,
  #                      libquarnexid.so, quarnexid(3), the CMake and pkg-config
  #                      files (one CMake package names both libraries)
  #   quarnex            the command, its man pages and shell completions
  #   python3-quarnex    the Python module
  install(TARGETS quarnex_shared EXPORT QuarnexTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(FILES ${CMAKE_SOURCE_DIR}/include/quarnex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
          COMPONENT development)
  install(TARGETS quarnex_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT command)
  # The man pages, compressed as the man readers expect them: the command's,
  # the machine-file format's and the identification library's.
  find_program(QUARNEX_GZIP gzip REQUIRED)
  set(QUARNEX_MAN_PAGES quarnex.1 quarnex-machine.5)
  if(TARGET quarnexid)
    list(APPEND QUARNEX_MAN_PAGES quarnexid.3)
  endif()
  foreach(page IN LISTS QUARNEX_MAN_PAGES)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${page}.gz
      COMMAND ${QUARNEX_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/man/${page} > ${CMAKE_BINARY_DIR}/${page}.gz
      DEPENDS ${CMAKE_SOURCE_DIR}/man/${page} VERBATIM)
    list(APPEND QUARNEX_MAN_OUTPUTS ${CMAKE_BINARY_DIR}/${page}.gz)
  endforeach()
  add_custom_target(quarnex_man ALL DEPENDS ${QUARNEX_MAN_OUTPUTS})
  # What is installed beside the command and libquarnex comes with the
  # command (a compression and a link of objects it already has), so that a
  # build of a few targets, as ./run.sh makes, installs as a whole one does.
  add_dependencies(quarnex_cli quarnex_man)
  if(TARGET quarnexid)
    add_dependencies(quarnex_cli quarnexid)
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/quarnex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT command)
  install(FILES ${CMAKE_BINARY_DIR}/quarnex-machine.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5 COMPONENT command)
  if(TARGET quarnexid)
    # The identification library: its own package, its own SONAME counter
    # (quarnexid/abi/abi.sh says when it moves); the headers, the link, the
    # man page of the C interface and the pkg-config file with libquarnex's.
    install(TARGETS quarnexid EXPORT QuarnexTargets
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT idlibrary NAMELINK_COMPONENT development
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT idlibrary
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
    install(FILES ${CMAKE_SOURCE_DIR}/include/quarnexid.h ${CMAKE_SOURCE_DIR}/include/quarnexid.hpp
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
    install(FILES ${CMAKE_BINARY_DIR}/quarnexid.3.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT development)
  endif()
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
  # quarnex.pc names libquarnex, quarnexid.pc libquarnexid (one template).
  set(QUARNEX_PC_FILES quarnex)
  if(TARGET quarnexid)
    list(APPEND QUARNEX_PC_FILES quarnexid)
  endif()
  foreach(QUARNEX_PC_NAME IN LISTS QUARNEX_PC_FILES)
    if(QUARNEX_PC_NAME STREQUAL "quarnexid")
      set(QUARNEX_PC_DESCRIPTION "Identification of x86 processors from CPUID: microarchitecture, code name, topology, caches, flags")
      set(QUARNEX_PC_VERSION ${QUARNEXID_VERSION})
    else()
      set(QUARNEX_PC_DESCRIPTION "Processor information, one item at a time, as text")
      set(QUARNEX_PC_VERSION ${PROJECT_VERSION})
    endif()
    configure_file(${CMAKE_SOURCE_DIR}/cmake/quarnex.pc.in ${CMAKE_BINARY_DIR}/${QUARNEX_PC_NAME}.pc @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/${QUARNEX_PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
            COMPONENT development)
  endforeach()

  include(${CMAKE_SOURCE_DIR}/cmake/python-install.cmake)
  include(${CMAKE_SOURCE_DIR}/cmake/debian-package.cmake)
endif()
include(CPack)

if(QUARNEX_TESTS)
  if(TARGET quarnex_example_host)
    # The example host against this build's library (under Wine on Windows).
    add_test(NAME example_host COMMAND quarnex_example_host WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(example_host PROPERTIES PASS_REGULAR_EXPRESSION "Version: +B12\\.0817\\.01")
  endif()
  if(TARGET quarnexid_identify_c)
    # The identification examples: this machine, a hybrid machine's dump
    # with its two core types, and a file that is not there.
    foreach(example IN ITEMS quarnexid_identify_c quarnexid_identify_cpp)
      # From the build folder, where the Windows loader finds quarnexid.dll.
      add_test(NAME example_${example} COMMAND ${example} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(example_${example} PROPERTIES PASS_REGULAR_EXPRESSION "Flags: +[1-9][0-9]* ")
      add_test(NAME example_${example}_dump COMMAND ${example}
               ${CMAKE_SOURCE_DIR}/tests/dumps/modern/libcpuid/12th-gen-intel-core-i9-12900k.test
               WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(example_${example}_dump PROPERTIES PASS_REGULAR_EXPRESSION
        "Code name: +Alder Lake-S\n.*Core type: +performance \\(Golden Cove\\), 8 cores, 16 threads\n")
      # The library's message, naming the file (a crash prints none).
      add_test(NAME example_${example}_missing_file COMMAND ${example} ${CMAKE_BINARY_DIR}/no-such-machine.txt
               WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(example_${example}_missing_file PROPERTIES PASS_REGULAR_EXPRESSION
        "identify: [^\n]*no-such-machine\\.txt")
    endforeach()
    if(NOT WIN32)
      add_test(NAME example_quarnexid_readme_output
               COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:quarnexid_identify_c>
                       -DDUMP=${CMAKE_SOURCE_DIR}/tests/dumps/modern/libcpuid/12th-gen-intel-core-i9-12900k.test
                       -DREADME=${CMAKE_SOURCE_DIR}/README.md -P ${CMAKE_SOURCE_DIR}/cmake/check-readme-example.cmake)
    endif()
  endif()
  include(${CMAKE_SOURCE_DIR}/quarnexid/abi/tests.cmake)
  if(WIN32)
    add_test(NAME windows_zip
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     "-DCONTENTS=${QUARNEX_ZIP_CONTENTS}" -DSYSTEM_NAME=${CPACK_SYSTEM_NAME}
                     -P ${CMAKE_SOURCE_DIR}/cmake/check-windows-zip.cmake)
  endif()
endif()
