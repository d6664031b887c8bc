# Builds the Debian package from a finished build and checks what a school's IT would: the
# run-time dependencies computed from the binary, the files that put Kinetra in the menu, and
# the licence, changelog and manual page that Debian expects of every package.
# Run as: cmake -DBUILD_DIR=<build> -DOUT_DIR=<empty folder> -DAPP_ID=<desktop id>
#               -DLIBRARY=<the diagram library, under /usr> -P deb_package.cmake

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
