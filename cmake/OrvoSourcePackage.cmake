# Debian's source package NAME as scripts/setup unpacks it: FOLDER (the name and upstream version)
# in the folder ORVO_<NAME>_CACHE names, else in orvo/<name> of the user's cache folder, with the
# exact Debian revision it was fetched at in .debian-revision beside it. Sets the cache entry
# ORVO_<NAME>_SOURCE (where a tree unpacked elsewhere can be named) and ORVO_<NAME>_DEBIAN_REVISION,
# and stops unless the tree holds every file of MARKERS and its revision is the newest the
# archive has (so a security fix is never left out of a build; ORVO_OFFLINE=1 skips asking apt).
# A new revision fetched by scripts/setup configures the build again.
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
  set(fix "run scripts/setup, which fetches Debian's ${NAME} source package of the archive's newest "
          "revision with apt-get source, or set ORVO_${upper}_SOURCE to an unpacked ${FOLDER} tree "
          "with its revision in ../.debian-revision")
  foreach(marker IN LISTS S_MARKERS)
    if(NOT EXISTS "${ORVO_${upper}_SOURCE}/${marker}")
      message(FATAL_ERROR "${NAME}'s source is not in ${ORVO_${upper}_SOURCE}: " ${fix})
    endif()
  endforeach()
  get_filename_component(cache "${ORVO_${upper}_SOURCE}" DIRECTORY)
  set(revision_file "${cache}/.debian-revision")
  if(NOT EXISTS "${revision_file}")
    message(FATAL_ERROR "${NAME}'s source in ${cache} has no .debian-revision: " ${fix})
  endif()
  file(STRINGS "${revision_file}" revision LIMIT_COUNT 1)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${revision_file}")
  find_program(ORVO_APT_CACHE apt-cache)
  if(ORVO_APT_CACHE AND NOT "$ENV{ORVO_OFFLINE}" STREQUAL "1")
    execute_process(
      COMMAND bash -c "source '${CMAKE_SOURCE_DIR}/scripts/lib/source-revision.sh' && newest_source_revision ${NAME}"
      OUTPUT_VARIABLE newest OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(newest AND NOT newest STREQUAL revision)
      message(FATAL_ERROR "${NAME}'s cached source is Debian revision ${revision}, but the archive's "
                          "newest is ${newest} (it may hold a security fix): " ${fix})
    endif()
  endif()
  set(ORVO_${upper}_DEBIAN_REVISION "${revision}" CACHE INTERNAL "")
endfunction()
