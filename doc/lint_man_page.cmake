# Formats one manual page with groff, every warning enabled, and fails on any message:
#   cmake -DGROFF=/usr/bin/groff -DPAGE=tvx.1 -P lint_man_page.cmake
execute_process(
  COMMAND ${GROFF} -ww -z -man -Tutf8 ${PAGE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "groff -ww -z -man ${PAGE} (status ${status}):\n${output}")
endif()
