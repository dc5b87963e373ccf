# Fails when a text of the program has no translation yet: lupdate, run on the sources over a copy of each .ts,
# adds every text marked since as unfinished (and a text whose Italian changed), which the check then finds.
# cmake -DLUPDATE=<lupdate> -DSORGENTI=<src folder> -DCOPIA=<folder for the copies> -DTS="<file.ts>;..."
#       -P ControllaTraduzioniAggiornate.cmake
file(MAKE_DIRECTORY ${COPIA})
foreach(ts IN LISTS TS)
  get_filename_component(nome ${ts} NAME)
  configure_file(${ts} ${COPIA}/${nome} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -I ${SORGENTI} -locations none -no-obsolete -source-language it
                          -tr-function-alias translate+=Traduci,QT_TRANSLATE_NOOP+=TESTO_TRADUCIBILE
                          ${SORGENTI} -ts ${COPIA}/${nome}
                  RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${nome}")
  endif()
  file(STRINGS ${COPIA}/${nome} righe REGEX "type=\"unfinished\"")
  list(LENGTH righe quante)
  if(quante GREATER 0)
    message(FATAL_ERROR "${ts}: ${quante} texts of the program not translated: run scripts/traduzioni.sh and "
                        "translate them")
  endif()
endforeach()
message("1 passed, 0 failed")
