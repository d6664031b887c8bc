# Builds the Debian package from a finished build and checks what a school's IT would: the
# run-time dependencies computed from the binary, the files that put Kinetra in the menu, and
# the licence, changelog and manual page that Debian expects of every package, and the
# hardening that Debian's build flags give every package built on this system.
# Run as: cmake -DBUILD_DIR=<build> -DOUT_DIR=<empty folder> -DAPP_ID=<desktop id>
#               -DLIBRARY=<the diagram library, under /usr> -DCONFIG=<build type>
#               -DCOMPILE_OPTIONS=<the program's>
#               -DLINK_OPTIONS=<the program's> -P deb_package.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND cpack -G DEB -B "${OUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${OUT_DIR}/*.deb")
if(NOT result EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack made no package (${result}):\n${output}")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Package Version Depends
                OUTPUT_VARIABLE fields RESULT_VARIABLE result)
# Qt Charts is the diagram library's, which the program loads itself.
foreach(expected "Package: kinetra" "Version: 1.0" "libqt6widgets6" "libqt6charts6" "libc6"
                 "qt6-qpa-plugins")
  string(FIND "${fields}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's control fields lack \"${expected}\":\n${fields}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
set(expected ./usr/bin/kinetra ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/man/man1/kinetra.1.gz
             ./usr/share/doc/kinetra/copyright ./usr/share/doc/kinetra/changelog.gz
             ./usr/${LIBRARY})
foreach(size 16 32 48 64 128 256)
  list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not install ${path}:\n${contents}")
  endif()
endforeach()

# The program is compiled and linked with every hardening flag of dpkg-buildflags (the
# optimisation, debug and path-mapping ones are the build type's), and with the stack-clash
# and control-flow protection that newer Debian releases add to them.
set(options ${COMPILE_OPTIONS} ${LINK_OPTIONS})
set(expected -fstack-clash-protection -fcf-protection -Wl,-z,now)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND dpkg-buildflags --get ${kind} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=)")
  list(APPEND expected ${flags})
endforeach()
# _FORTIFY_SOURCE needs the optimiser, which a Debug build runs without.
if(CONFIG STREQUAL "Debug")
  list(FILTER expected EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
foreach(flag IN LISTS expected)
  if(NOT flag IN_LIST options)
    message(FATAL_ERROR "the program is built without ${flag}:\n${options}")
  endif()
endforeach()
# Control-flow protection leaves an end-branch mark at the start of every function that may
# be called indirectly; the packaged binary must carry them. (Its ELF note cannot show it:
# the C library's start-up objects on Debian 12 carry no such note, and the linker keeps only
# what all objects share.)
file(REMOVE_RECURSE "${OUT_DIR}/root")
execute_process(COMMAND dpkg-deb -x ${packages} "${OUT_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND objdump -d --no-show-raw-insn "${OUT_DIR}/root/usr/bin/kinetra"
                OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\tendbr64" marks "${code}")
list(LENGTH marks count)
if(count LESS 100)
  message(FATAL_ERROR "the packaged program carries ${count} end-branch marks: it was built "
                      "without control-flow protection")
endif()
message(STATUS "the packaged program carries ${count} end-branch marks")
