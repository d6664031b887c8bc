# Runs Debian's lintian on the package that the deb_package test built. Any error or warning
# fails: none is excused. Notes (such as the compiler's .comment section left in the binary)
# are printed but do not fail.
# Run as: cmake -DDEB_DIR=<folder with the .deb> -P lintian.cmake

file(GLOB packages "${DEB_DIR}/*.deb")
if(NOT packages)
  message(FATAL_ERROR "no package in ${DEB_DIR}")
endif()
# Every tag down to the pedantic ones is shown; the lines below judge them, not lintian's exit code.
execute_process(COMMAND lintian --display-info --pedantic --fail-on none ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian did not run (${result}):\n${output}${errors}")
endif()
message(STATUS "lintian:\n${output}")
if(output MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian reports errors or warnings")
endif()
