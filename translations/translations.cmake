# The shown texts in every language but English, the one they are written in. lrelease turns
# each kinetra_<language>.ts into a .qm that the Qt view carries under :/i18n; the target
# kinetra_qt_text_lupdate (scripts/translations) refreshes the .ts files from the sources.
# Included by src/qt/text/CMakeLists.txt: Qt's resource rules for a target belong in the directory
# that defines it, where one target runs rcc; from another directory two targets would.
set(KINETRA_LANGUAGES de fr es)
set(KINETRA_LANGUAGES ${KINETRA_LANGUAGES} PARENT_SCOPE)  # for the tests

set(ts_files "")
foreach(language ${KINETRA_LANGUAGES})
  list(APPEND ts_files ${CMAKE_CURRENT_LIST_DIR}/kinetra_${language}.ts)
endforeach()

# Every source of the four layers, headers included: the captions are written in headers.
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)

# The menu entry's and the software centre's texts, written out for lupdate as the English
# files in packaging/ hold them; packaging/ adds their translations to the installed files.
set(store_files ${PROJECT_SOURCE_DIR}/packaging/org.kinetra.Kinetra.desktop
                ${PROJECT_SOURCE_DIR}/packaging/org.kinetra.Kinetra.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${store_files}
             ${PROJECT_SOURCE_DIR}/packaging/store_texts.py)
execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/store_texts.py
                        extract ${store_files} ${CMAKE_CURRENT_BINARY_DIR}/store_texts.cpp
                COMMAND_ERROR_IS_FATAL ANY)
list(APPEND text_sources ${CMAKE_CURRENT_BINARY_DIR}/store_texts.cpp)

# KT_TEXT marks the texts of the layers without Qt; it reads like QT_TRANSLATE_NOOP. Without
# line numbers and vanished texts the files change only where a text did.
set(KINETRA_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=KT_TEXT
    -locations none -no-obsolete -silent)

set(KINETRA_TS_FILES ${ts_files} PARENT_SCOPE)  # for packaging/

qt_add_translations(kinetra_qt_text
  TS_FILES ${ts_files}
  SOURCES ${text_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src/gas
  LUPDATE_OPTIONS ${KINETRA_LUPDATE_OPTIONS}
  LRELEASE_OPTIONS -silent)

if(BUILD_TESTING)
  # Every marked text is in each .ts file and translated there (tests/install).
  add_test(NAME translations_current
           COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                   "-DOPTIONS=${KINETRA_LUPDATE_OPTIONS}"
                   -DPROJECT_IN=${CMAKE_CURRENT_BINARY_DIR}/.lupdate/kinetra_qt_text_project.cmake
                   -DGENERATOR=${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake
                   "-DTS_FILES=${ts_files}" -DWORK=${CMAKE_CURRENT_BINARY_DIR}/current
                   -P ${PROJECT_SOURCE_DIR}/tests/install/translations_current.cmake)
  # Each marked text, as the compiler reads its literal, is a source text that lupdate found.
  add_test(NAME marked_texts
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/install/marked_texts.py
                   ${PROJECT_SOURCE_DIR}/src ${ts_files})
endif()
