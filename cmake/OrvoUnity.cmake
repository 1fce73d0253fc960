# Unity builds (ORVO_UNITY, on in the CI build): most of a unit's compile goes to reading and
# instantiating the same headers, so each target compiles its sources in batches of
# ORVO_UNITY_BATCH files, one unit per batch (sources in sorted order, so a batch mostly shares a
# folder). The batches only save time: every source still includes what it uses and keeps its
# file-local names to itself, and the default build (one unit per source) must compile the same —
# two sources of one target may not define the same name in an unnamed namespace.
option(ORVO_UNITY "Compile each target's sources in batches (unity build)" OFF)
set(ORVO_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one unit when ORVO_UNITY is on")

if(ORVO_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVO_UNITY_BATCH})
endif()

# TARGET already compiles some sources in named groups (UNITY_BUILD_MODE GROUP): puts the sources
# not in a group yet into groups of ORVO_UNITY_BATCH, in sorted order.
function(orvo_unity_group_rest TARGET)
  if(NOT ORVO_UNITY)
    return()
  endif()
  get_target_property(sources ${TARGET} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  set(index 0)
  foreach(source ${sources})
    get_source_file_property(group ${source} UNITY_GROUP)
    if(group)
      continue()
    endif()
    math(EXPR batch "${index} / ${ORVO_UNITY_BATCH}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${TARGET}_${batch})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
