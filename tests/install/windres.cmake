# Compiles the Windows resource script with the MinGW resource compiler, if installed, and checks that
# the result holds the icon group "MAINICON" with its six images and the manifest as resource 24, id 1.
# Run as: cmake -DRC_FILE=<kinetra.rc> -DOUT_DIR=<folder> -P windres.cmake

find_program(WINDRES NAMES x86_64-w64-mingw32-windres windres)
if(NOT WINDRES)
  message(STATUS "SKIPPED: no Windows resource compiler installed")
  return()
endif()

# windres preprocesses with the MinGW compiler; without it the host preprocessor does the same job.
set(preprocessor_args)
find_program(MINGW_GCC NAMES x86_64-w64-mingw32-gcc)
if(NOT MINGW_GCC)
  find_program(HOST_CPP NAMES cpp REQUIRED)
  set(preprocessor_args "--preprocessor=${HOST_CPP}" --preprocessor-arg=-DRC_INVOKED)
endif()

file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(format coff res)
  execute_process(COMMAND "${WINDRES}" ${preprocessor_args} "${RC_FILE}" -O ${format} -o "${OUT_DIR}/kinetra.${format}"
                  WORKING_DIRECTORY "${OUT_DIR}" RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres -O ${format} failed (${result}):\n${errors}")
  endif()
endforeach()

execute_process(COMMAND "${WINDRES}" -i "${OUT_DIR}/kinetra.res" -O rc
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read back the compiled resources (${result}):\n${errors}")
endif()
foreach(needed "\"MAINICON\" 14" "Has 6 elements" "\n1 24 " "level=\"\"asInvoker\"\"" "Common-Controls")
  string(FIND "${listing}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "compiled resources lack ${needed}")
  endif()
endforeach()
message(STATUS "resource script compiles")
