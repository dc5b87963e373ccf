# Fails, naming both lists, unless the files below `cartella` are exactly those the list named `lista` holds
# (paths relative to `cartella`, in any order).
function(ControllaFileInstallati cartella lista)
  set(attesi ${${lista}})
  list(SORT attesi)
  file(GLOB_RECURSE trovati RELATIVE ${cartella} ${cartella}/*)
  list(SORT trovati)
  if(NOT trovati STREQUAL attesi)
    message(FATAL_ERROR "installed: ${trovati}\nexpected: ${attesi}")
  endif()
endfunction()
