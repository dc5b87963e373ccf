# Fails on a translation with an entry left unfinished: lrelease would leave its text in Italian.
# cmake -DTS=<file.ts> -P ControllaTraduzione.cmake
file(STRINGS ${TS} righe REGEX "type=\"unfinished\"")
list(LENGTH righe quante)
if(quante GREATER 0)
  message(FATAL_ERROR "${TS}: ${quante} entries not translated (type=\"unfinished\"): translate them with "
                      "Qt Linguist or in the file itself")
endif()
