# Installing and packaging Quarnex.
#
#   cmake --install BUILD [--prefix DIR]   libquarnex.so (with its SONAME),
#       libtolm.so beside it, quarnex.h, the quarnex command with its man page
#       and bash and zsh completions,
#       the CMake package (find_package(Quarnex) gives Quarnex::quarnex), the
#       pkg-config file quarnex.pc and the Python module.
#   cpack -G DEB (in BUILD)                 the same as a Debian package.
#   Windows build: cpack -G ZIP             quarnex.dll, quarnex.exe, quarnex.h.
#
# The example host in examples/ is built here too, against the same target a
# consumer gets from the package.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Processor information library and command")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # The linker writes an import library for every program too; the
  # command's must not take the name of the DLL's (libquarnex.dll.a), or
  # hosts linked with it would import QvFunc from quarnex.exe.
  set_target_properties(quarnex_cli PROPERTIES ARCHIVE_OUTPUT_NAME quarnex_cli)
  # One folder: the DLL, the command and the header.
  install(TARGETS quarnex_shared RUNTIME DESTINATION . ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
  install(TARGETS quarnex_cli RUNTIME DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/include/quarnex.h DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  install(TARGETS quarnex_shared EXPORT QuarnexTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/include/quarnex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(TARGETS quarnex_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/man/quarnex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Shell completions where bash-completion and Debian's zsh look for them.
  install(FILES ${CMAKE_SOURCE_DIR}/completions/quarnex.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quarnex)
  install(FILES ${CMAKE_SOURCE_DIR}/completions/_quarnex DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
  if(TARGET tolm)
    # The library loads the component from its own folder only; the command
    # links the library in, so it looks beside itself.
    install(TARGETS tolm LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(FILES $<TARGET_FILE:tolm> DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()

  set(QUARNEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quarnex)
  install(EXPORT QuarnexTargets NAMESPACE Quarnex:: DESTINATION ${QUARNEX_CMAKE_DIR})
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/QuarnexConfig.cmake.in
    ${CMAKE_BINARY_DIR}/QuarnexConfig.cmake INSTALL_DESTINATION ${QUARNEX_CMAKE_DIR})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/QuarnexConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/QuarnexConfig.cmake ${CMAKE_BINARY_DIR}/QuarnexConfigVersion.cmake
    DESTINATION ${QUARNEX_CMAKE_DIR})

  # The pkg-config file finds the prefix from its own place, so that
  # `cmake --install --prefix DIR` and the packages need no other copy.
  file(RELATIVE_PATH QUARNEX_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  string(REGEX REPLACE "/$" "" QUARNEX_PC_TO_PREFIX "${QUARNEX_PC_TO_PREFIX}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/quarnex.pc.in ${CMAKE_BINARY_DIR}/quarnex.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/quarnex.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

  set(QUARNEX_PYTHON_DIR lib/python3/dist-packages CACHE STRING
      "Folder below the prefix for the Python module")
  install(FILES ${CMAKE_SOURCE_DIR}/python/quarnex.py DESTINATION ${QUARNEX_PYTHON_DIR})

  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  find_program(QUARNEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(QUARNEX_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  endif()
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
