# Included from cmake/install.cmake with the tests: the exported interface of
# libquarnexid.so.1 against the recorded baseline (abi.sh), and its SONAME.
# The baseline is read from the debug information, which the
# RelWithDebInfo and Debug builds have.
if(NOT TARGET quarnexid OR WIN32)
  return()
endif()
add_test(NAME quarnexid_soname
         COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:quarnexid> -DREADELF=${CMAKE_READELF}
                 -DEXPECTED=libquarnexid.so.1 -P ${CMAKE_CURRENT_LIST_DIR}/soname.cmake)
if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  add_test(NAME quarnexid_abi COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/abi.sh check $<TARGET_FILE:quarnexid>)
  set_tests_properties(quarnexid_abi PROPERTIES SKIP_RETURN_CODE 77)
  # The check fails on a lost function and on a changed return type, and
  # passes a function added.
  add_test(NAME quarnexid_abi_self_check COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/abi.sh self-check $<TARGET_FILE:quarnexid>)
  set_tests_properties(quarnexid_abi_self_check PROPERTIES SKIP_RETURN_CODE 77)
else()
  message(STATUS "Quarnex: no ABI check of libquarnexid in a ${CMAKE_BUILD_TYPE} build (no debug information)")
endif()
