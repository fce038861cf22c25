# What a cross build (Windows, mingw-w64) takes from the build machine: the
# header-only library from its packages (only their own folders, never the
# whole /usr/include, whose C library headers are not the target's), and
# GoogleTest compiled from the Debian sources with the cross compiler.
set(QUARNEX_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${QUARNEX_HOST_INCLUDE}")
foreach(folder nlohmann)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing (nlohmann-json3-dev)")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${QUARNEX_HOST_INCLUDE}/${folder}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUARNEX_HOST_INCLUDE}")

if(QUARNEX_TESTS)
  set(QUARNEX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources (Debian: googletest)")
  if(NOT EXISTS "${QUARNEX_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "${QUARNEX_GOOGLETEST_SOURCE} is missing (googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${QUARNEX_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  foreach(target gtest gtest_main)
    target_compile_options(${target} PRIVATE -w)  # not our code: no warnings as errors
  endforeach()
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
