# Fails when a text of the program has no translation yet: lupdate, run on the sources over a copy of each .ts,
# adds every text marked since as unfinished (and a text whose Italian changed), which the check then finds.
# With AGGIORNA, lupdate brings the .ts files themselves up to date instead (scripts/traduzioni.sh).
# cmake -DLUPDATE=<lupdate> -DSORGENTI=<src folder> -DCOPIA=<folder for the copies and the lists of sources>
#       -DTS="<file.ts>;..." [-DAGGIORNA=ON] -P ControllaTraduzioniAggiornate.cmake
#
# The log reader's own texts (its folder, and the check of the log only it makes) are in
# veltricanto-registro_en.ts, every other text in the windows' translation; the reader reads both.
set(del_registro "^logtool/" "^calllog/ControlloRegistro\\.cpp$" "^calllog/GiudizioRilievi\\.cpp$")
file(GLOB_RECURSE sorgenti RELATIVE ${SORGENTI} ${SORGENTI}/*.cpp ${SORGENTI}/*.h)
list(SORT sorgenti)
set(sorgenti_registro)
set(sorgenti_finestre)
foreach(sorgente IN LISTS sorgenti)
  set(del_lettore OFF)
  foreach(modello IN LISTS del_registro)
    if(sorgente MATCHES "${modello}")
      set(del_lettore ON)
    endif()
  endforeach()
  if(del_lettore)
    string(APPEND sorgenti_registro "${SORGENTI}/${sorgente}\n")
  else()
    string(APPEND sorgenti_finestre "${SORGENTI}/${sorgente}\n")
  endif()
endforeach()

file(MAKE_DIRECTORY ${COPIA})
foreach(ts IN LISTS TS)
  get_filename_component(nome ${ts} NAME)
  set(elenco ${COPIA}/${nome}.lst)
  if(AGGIORNA)
    set(aggiornato ${ts})
  else()
    set(aggiornato ${COPIA}/${nome})
    configure_file(${ts} ${aggiornato} COPYONLY)
  endif()
  if(nome MATCHES "^veltricanto-registro_")
    file(WRITE ${elenco} "${sorgenti_registro}")
  else()
    file(WRITE ${elenco} "${sorgenti_finestre}")
  endif()
  execute_process(COMMAND ${LUPDATE} -silent -I ${SORGENTI} -locations none -no-obsolete -source-language it
                          -tr-function-alias translate+=Traduci,QT_TRANSLATE_NOOP+=TESTO_TRADUCIBILE
                          @${elenco} -ts ${aggiornato}
                  RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${nome}")
  endif()
  if(AGGIORNA)
    continue()
  endif()
  file(STRINGS ${aggiornato} righe REGEX "type=\"unfinished\"")
  list(LENGTH righe quante)
  if(quante GREATER 0)
    message(FATAL_ERROR "${ts}: ${quante} texts of the program not translated: run scripts/traduzioni.sh and "
                        "translate them")
  endif()
endforeach()
if(NOT AGGIORNA)
  message("1 passed, 0 failed")
endif()
