# Reads the manual page as man shows it: groff gives no warning of any kind (-ww), and every
# option that the program's --help lists is described on it.
# Run as: cmake -DPROGRAM=<kinetra> -DPAGE=<kinetra.1.gz> -P man_page.cmake

set(ENV{MANWIDTH} 80)
execute_process(COMMAND man --warnings=w -E UTF-8 -l "${PAGE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man could not show ${PAGE} cleanly (${result}):\n${warnings}")
endif()

execute_process(COMMAND "${PROGRAM}" --help RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${result})")
endif()

# The option lines of the help start with two blanks and a dash: "  -h, --help   Shows ...".
string(REGEX MATCHALL "\n  -[^\n]*" lines "${help}")
set(listed)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n  ([^ ,]+(, [^ ]+)?).*" "\\1" flags "${line}")
  string(REGEX MATCHALL "-+[a-z][a-z-]*" names "${flags}")
  list(APPEND listed ${names})
endforeach()
list(LENGTH listed count)
if(count LESS 2)
  message(FATAL_ERROR "found no options in the help:\n${help}")
endif()

foreach(name IN LISTS listed)
  # A whole word: "-h" inside "--help" does not count.
  if(NOT page MATCHES "(^|[^-a-z])${name}([^-a-z]|$)")
    message(FATAL_ERROR "the manual page does not document ${name}:\n${page}")
  endif()
endforeach()
message(STATUS "the manual page documents ${listed}")
