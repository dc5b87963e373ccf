# A Windows program of ours gets its resources: the program's icon and its version, with a description in Italian
# (ASCII only: windres reads the file in the build machine's code page).
function(veltricanto_risorse_windows bersaglio descrizione)
  set(nome ${bersaglio})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${bersaglio}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Risorse.rc.in ${rc} @ONLY)
  target_sources(${bersaglio} PRIVATE ${rc})
  # The icon is drawn at build time: the resource is compiled again when it changes.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${VELTRICANTO_ICONA_ICO})
  add_dependencies(${bersaglio} icone)
endfunction()
