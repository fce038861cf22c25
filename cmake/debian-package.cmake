# The Debian packages (`cpack -G DEB` in the build folder), one per install
# component, each with the copyright file made from LICENSE and a changelog:
#
#   libquarnex12     (library)      libquarnex.so.12, libtolm.so.1
#   libquarnexid1    (idlibrary)    libquarnexid.so.1
#   libquarnex-dev   (development)  quarnex.h, quarnexid.h, quarnexid.hpp, libquarnex.so,
#                                   libquarnexid.so, quarnexid(3), CMake and pkg-config files
#   quarnex          (command)      /usr/bin/quarnex, its man pages, bash and zsh completions,
#                                   quarnex-prometheus.service (the metrics at boot)
#   python3-quarnex  (python)       the module in /usr/lib/python3/dist-packages
#
# The libraries' packages ask for the loader cache to be rebuilt through
# dpkg's ldconfig trigger, not from maintainer scripts (cmake/deb-fixup.cmake).
set(QUARNEX_DEB_PACKAGES library development command python)
set(QUARNEX_DEB_LIBRARIES library)
set(QUARNEX_DEB_NAME_library libquarnex${PROJECT_VERSION_MAJOR})
set(QUARNEX_DEB_NAME_development libquarnex-dev)
set(QUARNEX_DEB_NAME_command quarnex)
set(QUARNEX_DEB_NAME_python python3-quarnex)
if(TARGET quarnexid)
  # Named after the SONAME's number, as Debian's policy for libraries wants.
  get_target_property(quarnexid_soversion quarnexid SOVERSION)
  list(INSERT QUARNEX_DEB_PACKAGES 1 idlibrary)
  list(APPEND QUARNEX_DEB_LIBRARIES idlibrary)
  set(QUARNEX_DEB_NAME_idlibrary libquarnexid${quarnexid_soversion})
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${QUARNEX_DEB_PACKAGES})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
find_program(QUARNEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUARNEX_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()

set(QUARNEX_DEB_ABOUT
    "Quarnex answers a host program's questions about the processor one item at
a time, as text: vendor, name and code name, socket, process technology,
family, model and stepping, brand string, caches, cores and threads,
instruction-set extensions, bus and core clock, multiplier, thermal design
power and the marketing model name. Programs load the shared library and call
its two functions, QvFunc and QvFunc2.")

foreach(part IN LISTS QUARNEX_DEB_PACKAGES)
  string(TOUPPER ${part} PART)
  set(CPACK_DEBIAN_${PART}_PACKAGE_NAME ${QUARNEX_DEB_NAME_${part}})
endforeach()

set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
    "processor information library
${QUARNEX_DEB_ABOUT}

This package holds the shared library and its hardware-access component,
libtolm.so.1, which reads model-specific registers, I/O ports and the firmware
tables (as root, with the msr kernel module) for the clock items.")

set(QUARNEX_DEB_ID_ABOUT
    "Quarnex's own identification of x86 processors from CPUID alone: vendor,
signature, brand string, microarchitecture, code name, process, the
compiler's -march name, x86-64 level, feature flags under the names
/proc/cpuinfo shows, packages, cores and threads, core types of hybrid parts,
cache instances, address sizes and the hypervisor, for this machine or for a
machine file or CPUID dump, through a C interface that only grows.")
if(TARGET quarnexid)
  set(CPACK_DEBIAN_IDLIBRARY_PACKAGE_SECTION libs)
  set(CPACK_COMPONENT_IDLIBRARY_DESCRIPTION
      "processor identification library
${QUARNEX_DEB_ID_ABOUT}

This package holds the shared library libquarnexid.so.1.")
endif()

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS ${QUARNEX_DEB_LIBRARIES})
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "processor information libraries (development files)
${QUARNEX_DEB_ABOUT}

${QUARNEX_DEB_ID_ABOUT}

This package holds the header quarnex.h, which documents every query code, the
identification library's C interface quarnexid.h with its manual page
quarnexid(3) and its C++ wrapper quarnexid.hpp, and the files that
find_package(Quarnex) and pkg-config (quarnex, quarnexid) read.")

set(CPACK_DEBIAN_COMMAND_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_COMMAND_DEPENDS library)
set(CPACK_COMPONENT_COMMAND_DESCRIPTION
    "processor information command
${QUARNEX_DEB_ABOUT}

This package holds the quarnex command, which prints the library's answers for
this machine, or for a machine described in a file, as a readable report, as
JSON, as Prometheus metrics, or one item at a time for scripts, with its bash
and zsh completion, and the systemd unit quarnex-prometheus.service, which
writes the metrics at boot for the node exporter's textfile collector.")
set(CPACK_DEBIAN_COMMAND_PACKAGE_SUGGESTS prometheus-node-exporter)

set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_PYTHON_DEPENDS ${QUARNEX_DEB_LIBRARIES})
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS python3)
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
    "processor information library (Python 3 module)
${QUARNEX_DEB_ABOUT}

This package holds the Python 3 module quarnex, which loads the library with
ctypes and returns its answers keyed by readable names, and the identification
of libquarnexid.")

# The copyright file, machine-readable, with the licence text of LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" permission "${license}")
string(REGEX REPLACE "\n+$" "" permission "${permission}")
string(REGEX REPLACE "\n\n" "\n.\n" permission "${permission}")
string(REGEX REPLACE "\n" "\n " permission "${permission}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" notice "${license}")
set(copyright_holder "${CMAKE_MATCH_1}")
file(WRITE ${CMAKE_BINARY_DIR}/debian/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quarnex

Files: *
Copyright: ${copyright_holder}
License: Expat
 ${permission}
")

# The changelog of a native package, compressed.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${CMAKE_BINARY_DIR}/debian/changelog
"quarnex (${PROJECT_VERSION}) unstable; urgency=medium

  * Quarnex ${PROJECT_VERSION}, packaged from its source tree with CPack.

 -- ${QUARNEX_PACKAGE_CONTACT}  ${changelog_date}
")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND ${QUARNEX_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(quarnex_debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)

# Each package's own documentation folder; only the packages install them
# (EXCLUDE_FROM_ALL: a plain `cmake --install` installs LICENSE instead).
foreach(part IN LISTS QUARNEX_DEB_PACKAGES)
  install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QUARNEX_DEB_NAME_${part}}
          COMPONENT ${part} EXCLUDE_FROM_ALL)
endforeach()

# The ldconfig trigger, and no maintainer scripts that call ldconfig.
file(WRITE ${CMAKE_BINARY_DIR}/debian/triggers "activate-noawait ldconfig\n")
set(CPACK_QUARNEX_DEB_LIBRARY_PREFIXES "")
foreach(part IN LISTS QUARNEX_DEB_LIBRARIES)
  string(TOUPPER ${part} PART)
  set(CPACK_DEBIAN_${PART}_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/triggers)
  list(APPEND CPACK_QUARNEX_DEB_LIBRARY_PREFIXES "${QUARNEX_DEB_NAME_${part}}_")
endforeach()
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb-fixup.cmake)

# The command's package also holds the unit that writes its metrics at boot
# for the node exporter's textfile collector, enabled (and run, where
# systemd runs) by its maintainer scripts; only the package installs it: a
# plain `cmake --install` leaves the system's units alone.
install(FILES ${CMAKE_SOURCE_DIR}/systemd/quarnex-prometheus.service DESTINATION lib/systemd/system
        COMPONENT command EXCLUDE_FROM_ALL)
foreach(script postinst postrm)
  configure_file(${CMAKE_SOURCE_DIR}/systemd/quarnex.${script} ${CMAKE_BINARY_DIR}/debian/command/${script} COPYONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_COMMAND_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/command/postinst
    ${CMAKE_BINARY_DIR}/debian/command/postrm)
set(CPACK_DEBIAN_COMMAND_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_GENERATOR DEB TGZ)
