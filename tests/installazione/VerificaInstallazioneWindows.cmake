# Installs the Windows build into a fresh folder, as the installer lays it out (stripped), and checks what lands
# there: exactly the two programs and the printing module, the Qt DLLs and plugins, the compiler's runtime, Qt's
# Italian texts, the documents and the licences; that every DLL a program or a DLL of the folder imports is in
# the folder or is one of Windows' own (those Wine ships), so that the folder runs on a Windows without Qt; that
# both programs carry their icon and version, and that nothing keeps its debug information.
# cmake -DBUILD=<build folder> -DDESTINAZIONE=<empty folder> -DOBJDUMP=<objdump for PE> -DSISTEMA=<Wine's DLLs>
#       -P VerificaInstallazioneWindows.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FileInstallati.cmake)
file(REMOVE_RECURSE ${DESTINAZIONE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${DESTINAZIONE} --strip RESULT_VARIABLE esito
                OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(attesi veltricanto.exe veltricanto-registro.exe veltricanto-stampa.dll veltricanto-sistema.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
           Qt6Network.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll
           styles/qwindowsvistastyle.dll translations/qtbase_it.qm qt.conf README.md guida-it.html guida-en.html guida.css LICENSE.txt TERZE-PARTI.txt
           licenze/LGPL-3.txt licenze/GPL-3.txt licenze/GCC-RUNTIME-LIBRARY-EXCEPTION.txt licenze/winpthreads.txt)
ControllaFileInstallati(${DESTINAZIONE} attesi)

file(GLOB dll_sistema RELATIVE ${SISTEMA} ${SISTEMA}/*.dll ${SISTEMA}/*.drv)
string(TOLOWER "${dll_sistema}" dll_sistema)
file(GLOB dll_cartella RELATIVE ${DESTINAZIONE} ${DESTINAZIONE}/*.dll)
string(TOLOWER "${dll_cartella}" dll_cartella)
file(GLOB_RECURSE binari ${DESTINAZIONE}/*.exe ${DESTINAZIONE}/*.dll)
set(mancanti)
set(difetti)
foreach(binario IN LISTS binari)
  file(RELATIVE_PATH nome ${DESTINAZIONE} ${binario})
  execute_process(COMMAND ${OBJDUMP} -f -p -h ${binario} OUTPUT_VARIABLE intestazioni RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -f -p -h ${binario} failed")
  endif()
  if(intestazioni MATCHES "HAS_DEBUG|HAS_SYMS|[ \t]\\.debug_")
    list(APPEND difetti "${nome} keeps its debug information or its symbols")
  endif()
  if(nome MATCHES "^[^/]+\\.exe$")
    # objdump lists the resource types first, by their numbers: 3 an icon, e its group, 10 the version.
    foreach(tipo 3 e 10)
      if(NOT intestazioni MATCHES "\n[0-9a-f]+   Entry: ID: 0x0000(0${tipo}|${tipo})[,\n]")
        list(APPEND difetti "${nome} has no resource of type 0x${tipo}")
      endif()
    endforeach()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" importate "${intestazioni}")
  foreach(riga IN LISTS importate)
    string(REGEX REPLACE "DLL Name: " "" dll "${riga}")
    string(TOLOWER "${dll}" dll)
    # The api-ms-win-* names are Windows' own aliases of its DLLs.
    if(NOT dll IN_LIST dll_cartella AND NOT dll IN_LIST dll_sistema AND NOT dll MATCHES "^api-ms-win-")
      list(APPEND mancanti "${nome} imports ${dll}")
    endif()
  endforeach()
endforeach()
if(mancanti)
  list(JOIN mancanti "\n" mancanti)
  message(FATAL_ERROR "DLLs neither installed nor Windows' own:\n${mancanti}")
endif()
if(difetti)
  list(JOIN difetti "\n" difetti)
  message(FATAL_ERROR "${difetti}")
endif()
message("1 passed, 0 failed")
