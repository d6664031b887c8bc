# Fails when translations/*.ts lag behind the sources (a text marked since the last refresh, or
# one changed) or leave a text untranslated, and says what to do. lupdate is run as
# scripts/translations runs it, on copies, so the sources stay as they are.
# Needs: LUPDATE, OPTIONS (;-list), PROJECT_IN (the lupdate project that CMake generates),
# GENERATOR (Qt's script that turns it into JSON), TS_FILES (;-list), WORK (a scratch folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATOR}
                COMMAND_ERROR_IS_FATAL ANY)
set(copies "")
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json ${OPTIONS} -ts ${copies}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()

set(failed FALSE)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  file(READ ${WORK}/${name} refreshed)
  if(NOT committed STREQUAL refreshed)
    message(SEND_ERROR "translations/${name} does not hold the texts of the sources as they "
                       "are now: run scripts/translations, translate what it marks unfinished "
                       "and commit the .ts files.")
    set(failed TRUE)
  endif()
  string(REGEX MATCHALL "type=\"unfinished\"" open "${refreshed}")
  list(LENGTH open count)
  if(count GREATER 0)
    message(SEND_ERROR "translations/${name}: ${count} text(s) not translated yet: translate "
                       "every message marked unfinished (linguist translations/${name}, or any "
                       "editor) and remove its type=\"unfinished\".")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "every .ts file is current and complete")
endif()
