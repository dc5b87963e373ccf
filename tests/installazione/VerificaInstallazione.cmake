# Installs the build into a fresh folder, as a package would, and checks what lands there: exactly the programs,
# the printing module and the reader's module where the programs look for them, its menu entry, its icons, its AppStream data and the
# package's documents; the entry and the data valid for the desktop's own tools.
# cmake -DBUILD=<build folder> -DDESTINAZIONE=<empty folder> -DMODULO=<the module, from the prefix>
#       -DMODULO_DAL_PROGRAMMA=<the module, from the program's folder> -DMODULO_SISTEMA=<the reader's module,
#       from the prefix> -DMODULO_SISTEMA_DAL_PROGRAMMA=<the reader's module, from the program's folder>
#       -P VerificaInstallazione.cmake
include(${CMAKE_CURRENT_LIST_DIR}/FileInstallati.cmake)
file(REMOVE_RECURSE ${DESTINAZIONE})
set(ENV{DESTDIR} ${DESTINAZIONE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr RESULT_VARIABLE esito OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(ID it.veltricanto.Veltricanto)
set(attesi usr/bin/veltricanto usr/bin/veltricanto-registro ${MODULO} ${MODULO_SISTEMA} usr/share/applications/${ID}.desktop usr/share/metainfo/${ID}.metainfo.xml
           usr/share/icons/hicolor/scalable/apps/${ID}.svg usr/share/doc/veltricanto/copyright
           usr/share/doc/veltricanto/README.md usr/share/doc/veltricanto/guida-it.html usr/share/doc/veltricanto/guida-en.html usr/share/doc/veltricanto/guida.css
           usr/share/doc/veltricanto/changelog.gz usr/share/man/man1/veltricanto.1.gz
           usr/share/man/man1/veltricanto-registro.1.gz usr/share/man/it/man1/veltricanto.1.gz
           usr/share/man/it/man1/veltricanto-registro.1.gz)
foreach(lato 16 32 48 64 128 256)
  list(APPEND attesi usr/share/icons/hicolor/${lato}x${lato}/apps/${ID}.png)
endforeach()
ControllaFileInstallati(${DESTINAZIONE} attesi)
if(NOT EXISTS ${DESTINAZIONE}/usr/bin/${MODULO_DAL_PROGRAMMA})
  message(FATAL_ERROR "The program looks for its printing module in usr/bin/${MODULO_DAL_PROGRAMMA}: not there")
endif()
if(NOT EXISTS ${DESTINAZIONE}/usr/bin/${MODULO_SISTEMA_DAL_PROGRAMMA})
  message(FATAL_ERROR "The reader looks for its module in usr/bin/${MODULO_SISTEMA_DAL_PROGRAMMA}: not there")
endif()

execute_process(COMMAND desktop-file-validate ${DESTINAZIONE}/usr/share/applications/${ID}.desktop
                RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate failed")
endif()
execute_process(COMMAND appstreamcli validate --no-net ${DESTINAZIONE}/usr/share/metainfo/${ID}.metainfo.xml
                RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate failed")
endif()
# Each program's page in each language, as man finds it under the installed folder: Italian asked for with
# -L it, English otherwise.
find_program(MAN man)
if(MAN)
  foreach(caso "it;veltricanto;contascatti telefonico" "it;veltricanto-registro;legge, somma, controlla"
               "en;veltricanto;call-cost meter" "en;veltricanto-registro;read, sum, check")
    list(GET caso 0 lingua)
    list(GET caso 1 programma)
    list(GET caso 2 atteso)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=200 LC_ALL=C.UTF-8 MANPATH=${DESTINAZIONE}/usr/share/man
                            ${MAN} -L ${lingua} -P cat ${programma}
                    OUTPUT_VARIABLE pagina ERROR_VARIABLE errori RESULT_VARIABLE esito)
    string(FIND "${pagina}" "${atteso}" dove)
    if(NOT esito EQUAL 0 OR dove EQUAL -1)
      message(FATAL_ERROR "man -L ${lingua} ${programma} does not show its page (${esito}): ${errori}${pagina}")
    endif()
  endforeach()
endif()
message("1 passed, 0 failed")
