# Run by CPack after it has built the packages (CPACK_POST_BUILD_SCRIPTS).
# CPack gives a package with shared libraries maintainer scripts that call
# ldconfig; the libraries' packages (CPACK_QUARNEX_DEB_LIBRARY_PREFIXES: the
# file names' beginnings) have dpkg's ldconfig trigger instead (their control
# file "triggers"), so the scripts go.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  set(library_package OFF)
  foreach(prefix IN LISTS CPACK_QUARNEX_DEB_LIBRARY_PREFIXES)
    string(FIND "${name}" "${prefix}" at)
    if(at EQUAL 0)
      set(library_package ON)
    endif()
  endforeach()
  if(NOT library_package OR NOT name MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -R ${package} failed")
  endif()
  if(NOT EXISTS "${tree}/DEBIAN/triggers")
    message(FATAL_ERROR "${package} has no ldconfig trigger")
  endif()
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  execute_process(COMMAND dpkg-deb --root-owner-group -b "${tree}" "${package}"
                  RESULT_VARIABLE status OUTPUT_QUIET)
  file(REMOVE_RECURSE "${tree}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -b ${package} failed")
  endif()
endforeach()
