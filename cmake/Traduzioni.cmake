# The translations of the windows' texts: the .ts files kept in translations/, each made into a .qm by lrelease
# at build time and put in a resource of the windows' library. A .ts with an entry not yet translated (or whose
# source text changed since it was translated) stops the build, so no Italian text is left in a translation.
# A cross build uses the build machine's lrelease: the .qm files are the same on every platform.
find_program(VELTRICANTO_LRELEASE NAMES lrelease-qt6 lrelease
             HINTS ${QT_HOST_PATH}/bin ${QT_HOST_PATH}/libexec /usr/lib/qt6/bin
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELTRICANTO_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (scripts/dipendenze.sh does)")
endif()
find_program(VELTRICANTO_LUPDATE NAMES lupdate-qt6 lupdate
             HINTS ${QT_HOST_PATH}/bin ${QT_HOST_PATH}/libexec /usr/lib/qt6/bin
             NO_CMAKE_FIND_ROOT_PATH)

# Makes `qrc` list the .qm of every translation in `ARGN` (names without extension, as "veltricanto_en").
function(veltricanto_traduzioni qrc)
  set(qm_fatti)
  set(voci)
  foreach(nome IN LISTS ARGN)
    set(ts ${PROJECT_SOURCE_DIR}/translations/${nome}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/traduzioni/${nome}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -DTS=${ts} -P ${PROJECT_SOURCE_DIR}/cmake/ControllaTraduzione.cmake
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/traduzioni
      COMMAND ${VELTRICANTO_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/ControllaTraduzione.cmake
      COMMENT "Translation ${nome}")
    list(APPEND qm_fatti ${qm})
    string(APPEND voci "    <file alias=\"traduzioni/${nome}.qm\">traduzioni/${nome}.qm</file>\n")
  endforeach()
  file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${voci}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  add_custom_target(traduzioni ALL DEPENDS ${qm_fatti})
endfunction()
