# Baut eine SQLite-Datenbank aus SQL-Texten (Aufruf aus CMakeLists.txt):
#   cmake -DSQLITE3=<sqlite3> -DZIEL=<datei> -DQUELLEN="a.sql|b.sql" -P datenbank_bauen.cmake
# Die Datei entsteht erst unter einem temporaeren Namen und wird nur bei
# fehlerfreiem Lauf umbenannt: nie eine halb gefuellte Datenbank.
if(NOT SQLITE3 OR NOT ZIEL OR NOT QUELLEN)
  message(FATAL_ERROR "datenbank_bauen: SQLITE3, ZIEL und QUELLEN angeben")
endif()
string(REPLACE "|" ";" QUELLEN "${QUELLEN}")
set(tmp "${ZIEL}.tmp")
file(REMOVE "${tmp}")
set(befehle)
foreach(q IN LISTS QUELLEN)
  list(APPEND befehle ".read \"${q}\"")
endforeach()
execute_process(COMMAND "${SQLITE3}" -bail "${tmp}" ${befehle}
  RESULT_VARIABLE rc ERROR_VARIABLE fehler OUTPUT_QUIET)
if(NOT rc EQUAL 0 OR NOT fehler STREQUAL "")
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Datenbank ${ZIEL} nicht gebaut: ${fehler}")
endif()
file(RENAME "${tmp}" "${ZIEL}")
