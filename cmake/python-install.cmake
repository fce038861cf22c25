# Where the Python module goes: a folder on the interpreter's own path, so
# that `import quarnex` works after installing, without PYTHONPATH.
#
# At configure time python3 (the first on PATH, and the system's /usr/bin/python3
# when that is another) names its site folders; at install time the first one
# below the prefix of that install is taken: /usr/local/lib/python3.X/dist-packages
# for --prefix /usr/local on Debian, /usr/lib/python3/dist-packages for the
# Debian package. Under a prefix that no interpreter reads (a staging folder,
# /opt/...), the module goes to lib/python3.X/site-packages of that prefix, for
# PYTHONPATH. QUARNEX_PYTHON_DIR, a folder below the prefix, overrides all this.
set(QUARNEX_PYTHON_DIR "" CACHE STRING
    "Folder below the prefix for the Python module (empty: ask python3)")

set(QUARNEX_PYTHON_SITE_DIRS "")
set(QUARNEX_PYTHON_FALLBACK_DIR "")
find_program(QUARNEX_PYTHON3 python3)
set(interpreters ${QUARNEX_PYTHON3})
if(EXISTS /usr/bin/python3)
  list(APPEND interpreters /usr/bin/python3)
endif()
list(REMOVE_DUPLICATES interpreters)
foreach(python IN LISTS interpreters)
  execute_process(
    COMMAND ${python} -c "import site, sysconfig\nprint(';'.join(site.getsitepackages()))\nprint(sysconfig.get_path('purelib', 'posix_prefix', vars={'base': '/', 'platbase': '/'}).lstrip('/'))"
    OUTPUT_VARIABLE answer RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0 AND answer MATCHES "^([^\n]*)\n([^\n]+)$")
    list(APPEND QUARNEX_PYTHON_SITE_DIRS ${CMAKE_MATCH_1})
    if(NOT QUARNEX_PYTHON_FALLBACK_DIR)
      set(QUARNEX_PYTHON_FALLBACK_DIR "${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()
if(NOT QUARNEX_PYTHON_FALLBACK_DIR)
  set(QUARNEX_PYTHON_FALLBACK_DIR lib/python3/dist-packages)
endif()

install(CODE "
  set(quarnex_python_dir \"${QUARNEX_PYTHON_DIR}\")
  if(NOT quarnex_python_dir)
    set(quarnex_python_dir \"${QUARNEX_PYTHON_FALLBACK_DIR}\")
    foreach(site IN ITEMS ${QUARNEX_PYTHON_SITE_DIRS})
      string(REGEX REPLACE \"/+$\" \"\" prefix \"\${CMAKE_INSTALL_PREFIX}\")
      string(LENGTH \"\${prefix}/lib\" length)
      string(SUBSTRING \"\${site}\" 0 \${length} head)
      if(head STREQUAL \"\${prefix}/lib\")
        file(RELATIVE_PATH quarnex_python_dir \"\${prefix}\" \"\${site}\")
        break()
      endif()
    endforeach()
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${quarnex_python_dir}\" TYPE FILE
       FILES \"${CMAKE_SOURCE_DIR}/python/quarnex.py\")
" COMPONENT python)
