# Die Beispielprojekte in examples/ sind, was das Programm schreibt:
# beispiele_schreiben schreibt sie in einen leeren Ordner, und jede Datei
# muss Zeichen fuer Zeichen der in examples/ gleichen; keine darf fehlen
# oder dazukommen. Bei einer Abweichung steht der Unterschied da.
#
#   cmake -DSCHREIBER=<beispiele_schreiben> -DBEISPIELE=<examples> -DZIEL=<Ordner> -P beispiele_vergleichen.cmake
foreach(v SCHREIBER BEISPIELE ZIEL)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} fehlt")
  endif()
endforeach()

file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
execute_process(COMMAND "${SCHREIBER}" "${ZIEL}" RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "beispiele_schreiben endet mit ${rc}:\n${aus}${fehler}")
endif()

file(GLOB geschrieben RELATIVE "${ZIEL}" "${ZIEL}/*.zef")
file(GLOB vorhanden RELATIVE "${BEISPIELE}" "${BEISPIELE}/*.zef")
list(SORT geschrieben)
list(SORT vorhanden)
if(NOT geschrieben STREQUAL vorhanden)
  message(FATAL_ERROR "Andere Beispiele: geschrieben ${geschrieben}, in examples/ ${vorhanden}")
endif()

set(abweichend "")
foreach(name ${geschrieben})
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ZIEL}/${name}" "${BEISPIELE}/${name}"
                  RESULT_VARIABLE gleich)
  if(gleich EQUAL 0)
    continue()
  endif()
  # Die Abweichung zeigen (diff gibt es auf jedem Linux; ohne nur der Name)
  set(unterschied "")
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u "${BEISPIELE}/${name}" "${ZIEL}/${name}" OUTPUT_VARIABLE unterschied)
  endif()
  string(APPEND abweichend "${name}\n${unterschied}")
endforeach()
if(abweichend)
  message(FATAL_ERROR "Beispiele weichen von dem ab, was beispiele_schreiben schreibt "
                      "(neu schreiben: beispiele_schreiben examples/):\n${abweichend}")
endif()
list(LENGTH geschrieben anzahl)
message(STATUS "${anzahl} Beispiele wie geschrieben")
