# What `cmake --install` puts in the program's folder on Windows, and the installer CPack makes of it with NSIS:
# the two programs, the printing module and the reader's module, the Qt DLLs and plugins they load, the compiler's runtime, Qt's Italian texts and the
# documents. Everything in one folder, as Windows programs are laid out: Qt finds its plugins beside the program.
install(TARGETS veltricanto veltricanto-registro RUNTIME DESTINATION .)
install(TARGETS veltricanto-stampa veltricanto-sistema LIBRARY DESTINATION . RUNTIME DESTINATION .)

set(dll_qt)
foreach(modulo Core Gui Widgets PrintSupport Network)
  list(APPEND dll_qt $<TARGET_FILE:Qt6::${modulo}>)
endforeach()
install(FILES ${dll_qt} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# Qt's DLLs and the program share the compiler's runtime as DLLs.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE percorso
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${percorso}" OR NOT EXISTS "${percorso}")
    message(FATAL_ERROR "The compiler's ${dll} was not found")
  endif()
  install(FILES ${percorso} DESTINATION .)
endforeach()

# Qt's own texts (buttons, the file dialog) in Italian: the same file on every system, taken from the build
# machine's Qt.
find_file(VELTRICANTO_QTBASE_IT qtbase_it.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELTRICANTO_QTBASE_IT)
  message(FATAL_ERROR "qtbase_it.qm not found (Debian's qt6-translations-l10n)")
endif()
install(FILES ${VELTRICANTO_QTBASE_IT} DESTINATION translations)

# Qt looks for its plugins and texts in the program's folder only, never in a folder of another Qt.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${VELTRICANTO_GUIDE} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The licences of what comes with the program: Qt's (LGPL-3, which adds to the GPL-3) and the compiler's runtime
# (GPL-3 with GCC's runtime exception; winpthreads' own), beside the program's, with a note in Italian of what
# each covers and where Qt's source is.
set(licenze)
foreach(licenza LGPL-3 GPL-3)
  find_file(VELTRICANTO_LICENZA_${licenza} ${licenza} PATHS /usr/share/common-licenses NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VELTRICANTO_LICENZA_${licenza})
    message(FATAL_ERROR "/usr/share/common-licenses/${licenza} not found (Debian's base-files)")
  endif()
  install(FILES ${VELTRICANTO_LICENZA_${licenza}} DESTINATION licenze RENAME ${licenza}.txt)
endforeach()
install(FILES windows/licenze/GCC-RUNTIME-LIBRARY-EXCEPTION.txt windows/licenze/winpthreads.txt
        DESTINATION licenze)
configure_file(windows/TERZE-PARTI.txt.in ${CMAKE_CURRENT_BINARY_DIR}/TERZE-PARTI.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TERZE-PARTI.txt DESTINATION .)

# The installer ships no debug information: Qt's DLLs and the compiler's come with their symbols, which only a
# debugger reads (more than half their size); what they export stays. The programs are stripped by CPack itself.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dll \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all \${dll} RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
      message(FATAL_ERROR \"${CMAKE_STRIP} failed\")
    endif()
  endif()")

set(CPACK_PACKAGE_NAME Veltricanto)
set(CPACK_PACKAGE_VENDOR "Veltricanto")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Contascatti telefonico a tariffa urbana a tempo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Veltricanto-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veltricanto)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Veltricanto)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# A 64-bit program: under "Program Files", not "Program Files (x86)".
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Veltricanto)
set(CPACK_NSIS_PACKAGE_NAME Veltricanto)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The Start menu entry: the window program only (the log reader is for a command prompt).
set(CPACK_PACKAGE_EXECUTABLES veltricanto Veltricanto)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Our own installer script (windows/NSIS.template.in): Italian throughout, the desktop shortcut offered, the
# uninstall entry whole. A 64-bit installer for a 64-bit program: it runs where the program runs, a 64-bit Windows
# (or a 64-bit Wine with no 32-bit side).
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(CPACK_NSIS_MUI_ICON ${VELTRICANTO_ICONA_ICO})
set(CPACK_NSIS_UNINSTALL_NAME "Disinstalla")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS)
include(CPack)
