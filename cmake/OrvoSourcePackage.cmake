# Debian's source package NAME as scripts/setup unpacks it: FOLDER (the name and upstream version)
# in the folder ORVO_<NAME>_CACHE names, else in orvo/<name> of the user's cache folder. Sets the
# cache entry ORVO_<NAME>_SOURCE (where a tree unpacked elsewhere can be named) and stops unless
# the tree holds every file of MARKERS.
function(orvo_source_package NAME FOLDER)
  cmake_parse_arguments(S "" "" "MARKERS" ${ARGN})
  string(TOUPPER ${NAME} upper)
  if(NOT "$ENV{ORVO_${upper}_CACHE}" STREQUAL "")
    set(unpacked "$ENV{ORVO_${upper}_CACHE}/${FOLDER}")
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(unpacked "$ENV{XDG_CACHE_HOME}/orvo/${NAME}/${FOLDER}")
  else()
    set(unpacked "$ENV{HOME}/.cache/orvo/${NAME}/${FOLDER}")
  endif()
  set(ORVO_${upper}_SOURCE "${unpacked}"
      CACHE PATH "Debian's ${NAME} source package, unpacked (scripts/setup fetches it)")
  foreach(marker IN LISTS S_MARKERS)
    if(NOT EXISTS "${ORVO_${upper}_SOURCE}/${marker}")
      message(FATAL_ERROR
        "${NAME}'s source is not in ${ORVO_${upper}_SOURCE}: run scripts/setup, which fetches "
        "Debian's ${NAME} source package with apt-get source (it needs the network once), or set "
        "ORVO_${upper}_SOURCE to an unpacked ${FOLDER} source tree.")
    endif()
  endforeach()
endfunction()
