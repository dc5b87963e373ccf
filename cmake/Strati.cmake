# The layers, bottom up. A folder may include headers of its own folder and of folders on lower layers only, and
# its libraries may link only libraries of lower layers; configuring fails otherwise, so the rule is kept by the
# build and not by habit.
set(VELTRICANTO_STRATI
  "common"
  "platform"
  "settings,calllog"
  "stats"
  # The limit's and the bill's settings use the periods the statistics count.
  "config,about"
  "meter,logtool"
  "ui"
)

function(veltricanto_livello cartella risultato)
  set(livello 0)
  foreach(strato IN LISTS VELTRICANTO_STRATI)
    string(REPLACE "," ";" cartelle "${strato}")
    if(cartella IN_LIST cartelle)
      set(${risultato} ${livello} PARENT_SCOPE)
      return()
    endif()
    math(EXPR livello "${livello} + 1")
  endforeach()
  set(${risultato} -1 PARENT_SCOPE)
endfunction()

# Whether folder `altra` may be used by folder `cartella`: it is the same folder or on a lower layer.
function(veltricanto_permesso cartella altra risultato)
  veltricanto_livello(${cartella} livello)
  veltricanto_livello(${altra} livelloAltra)
  if(altra STREQUAL cartella OR livelloAltra LESS livello)
    set(${risultato} TRUE PARENT_SCOPE)
  else()
    set(${risultato} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Every `#include "folder/..."` of src/ points to its own folder or down.
function(veltricanto_controlla_inclusioni)
  file(GLOB_RECURSE sorgenti "${PROJECT_SOURCE_DIR}/src/*.h" "${PROJECT_SOURCE_DIR}/src/*.cpp")
  foreach(sorgente IN LISTS sorgenti)
    file(RELATIVE_PATH relativo "${PROJECT_SOURCE_DIR}/src" "${sorgente}")
    if(NOT relativo MATCHES "/")
      continue() # main.cpp stands above every folder
    endif()
    string(REGEX REPLACE "/.*" "" cartella "${relativo}")
    veltricanto_livello(${cartella} livello)
    if(livello LESS 0)
      message(FATAL_ERROR "src/${cartella} is on no layer: add it to VELTRICANTO_STRATI")
    endif()
    file(STRINGS "${sorgente}" inclusioni REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
    foreach(inclusione IN LISTS inclusioni)
      string(REGEX REPLACE "^[^\"]*\"([A-Za-z_]+)/.*" "\\1" inclusa "${inclusione}")
      veltricanto_permesso(${cartella} ${inclusa} permesso)
      if(NOT permesso)
        message(FATAL_ERROR "src/${relativo} includes \"${inclusa}/...\", which is not below src/${cartella}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Every library of ours links libraries of lower layers only.
function(veltricanto_controlla_collegamenti)
  # The folders of src/ this build added: a build without Qt leaves some out.
  get_property(aggiunte DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY SUBDIRECTORIES)
  foreach(aggiunta IN LISTS aggiunte)
    # Compared as paths, not as a pattern: the checkout's own path may hold '+' or '('.
    cmake_path(GET aggiunta PARENT_PATH genitore)
    if(NOT genitore STREQUAL "${PROJECT_SOURCE_DIR}/src")
      continue()
    endif()
    cmake_path(GET aggiunta FILENAME cartella)
    get_property(obiettivi DIRECTORY "${aggiunta}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(obiettivo IN LISTS obiettivi)
      get_target_property(collegati ${obiettivo} LINK_LIBRARIES)
      foreach(collegato IN LISTS collegati)
        if(NOT collegato MATCHES "^veltricanto_(.+)$" OR collegato STREQUAL "veltricanto_opzioni_compilatore")
          continue()
        endif()
        get_target_property(cartellaCollegata ${collegato} SOURCE_DIR)
        get_filename_component(cartellaCollegata "${cartellaCollegata}" NAME)
        veltricanto_permesso(${cartella} ${cartellaCollegata} permesso)
        if(NOT permesso)
          message(FATAL_ERROR "${obiettivo} links ${collegato}, which is not below src/${cartella}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
