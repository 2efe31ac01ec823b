# Installs the "doc" component into a fresh PREFIX and checks that the manual pages
# name the doc folder under that prefix (not the one the build was configured with)
# and that TVX.DOC is there:
#   cmake -DBUILD=build -DPREFIX=/tmp/p -DMANDIR=share/man -DDOCDIR=share/doc/tvx
#         -DPAGES="tvx;tvxcolor;tvxutils;tvxsetup" -P check_installed_man_pages.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" --component doc
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (status ${status}):\n${output}")
endif()

set(doc "${PREFIX}/${DOCDIR}")
if(NOT EXISTS "${doc}/TVX.DOC")
  message(FATAL_ERROR "no TVX.DOC in ${doc}")
endif()
foreach(page IN LISTS PAGES)
  set(path "${PREFIX}/${MANDIR}/man1/${page}.1")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${page}.1 is not installed in ${PREFIX}/${MANDIR}/man1")
  endif()
  file(READ "${path}" text)
  if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${path} keeps a placeholder: ${CMAKE_MATCH_0}")
  endif()
  # Every doc folder a page names must be the installed one.
  string(REGEX MATCHALL "[^ \n]*share/doc/tvx[^ \n]*" named "${text}")
  foreach(folder IN LISTS named)
    string(REGEX REPLACE "[ .]+$" "" folder "${folder}")
    if(NOT folder STREQUAL doc)
      message(FATAL_ERROR "${path} names ${folder}, not ${doc}")
    endif()
  endforeach()
  if(page STREQUAL "tvx" OR page STREQUAL "tvxsetup")
    string(FIND "${text}" "${doc}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${path} does not name ${doc}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
