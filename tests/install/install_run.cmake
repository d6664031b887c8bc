# Installs the build into a fresh prefix, checks the installed files and starts the installed program,
# which must still be running, without complaints, when the test ends it.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DAPP_ID=<desktop id>
#               -DLIBRARY=<the diagram library, under the prefix> [-DCONFIG=<cfg>] -P install_run.cmake

file(REMOVE_RECURSE "${PREFIX}")
set(config_args)
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed (${result}):\n${output}")
endif()

set(expected bin/kinetra share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/man/man1/kinetra.1.gz share/doc/kinetra/copyright share/doc/kinetra/changelog.gz
             ${LIBRARY})
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The pictures are compiled in: rcc stores each file name in UTF-16, big-endian.
file(READ "${PREFIX}/bin/kinetra" program HEX)
foreach(name icon-256.png overflow.png)
  string(HEX "${name}" ascii)
  string(REGEX REPLACE "(..)" "00\\1" utf16 "${ascii}")
  string(FIND "${program}" "${utf16}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed program does not carry the picture ${name}")
  endif()
endforeach()

# The program never ends by itself; a run that stops before the timeout has crashed or quit.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PREFIX}/bin/kinetra" WORKING_DIRECTORY "${PREFIX}" TIMEOUT 3
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result MATCHES "timeout")
  message(FATAL_ERROR "the installed program stopped on its own (${result}):\n${output}${errors}")
endif()
if(errors MATCHES "[Ee]rror|[Cc]ould not|[Cc]annot|[Ff]ailed")
  message(FATAL_ERROR "the installed program reported a problem:\n${errors}")
endif()
message(STATUS "installed program ran until stopped")
