# Run by `cmake --install` (see CMakeLists.txt here): writes the manual pages into the
# prefix given now, each naming the doc folder under that prefix. The prefix of an
# install is known only when it runs (`cmake --install build --prefix ~/.local`), so
# a page made when the build was configured would name another place.
#
# Expects TVX_MAN_SOURCES (the folder of the .1.in sources), TVX_MAN_PAGES,
# TVX_MANDIR and TVX_DOCDIR (as GNUInstallDirs gives them, relative to the prefix or
# absolute) and PROJECT_VERSION.
function(tvx_under_prefix folder result)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  # A relative prefix counts from the folder the install runs in, as for the files.
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
  set(${result} "${folder}" PARENT_SCOPE)
endfunction()

tvx_under_prefix("${TVX_DOCDIR}" TVX_DOC_FOLDER)
tvx_under_prefix("${TVX_MANDIR}/man1" tvx_man1)
foreach(page IN LISTS TVX_MAN_PAGES)
  set(target "$ENV{DESTDIR}${tvx_man1}/${page}.1")
  message(STATUS "Installing: ${target}")
  configure_file("${TVX_MAN_SOURCES}/${page}.1.in" "${target}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
endforeach()
