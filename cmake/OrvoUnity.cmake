# Unity builds (ORVO_UNITY, on in the CI build): most of a unit's compile goes to reading and
# instantiating the same headers, so each target compiles its sources in batches of
# ORVO_UNITY_BATCH files, one unit per batch: in sorted order for the libraries of the lower
# layers and the test programs, by area for the app (a batch never mixes areas there; see below).
# The batches only save time: every source still includes what it uses, and the default build
# (one unit per source) must compile the same. Sources that may share a batch may not define the
# same name in an unnamed namespace: share such a helper once instead (or name it apart).
option(ORVO_UNITY "Compile each target's sources in batches (unity build)" OFF)
set(ORVO_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one unit when ORVO_UNITY is on")
# A test program's sources in one unit by default (0: no limit): each of its units reads and
# instantiates the same test and app headers again, and compiles their inline functions once more.
set(ORVO_TEST_UNITY_BATCH 0 CACHE STRING "A test program's sources compiled together in one unit (ORVO_UNITY; 0: all)")
set(ORVO_APP_UNITY_BATCH 64 CACHE STRING "The app's sources compiled together in one unit (ORVO_UNITY)")
set(ORVO_APP_UNITY_DEPTH 4 CACHE STRING "Folder depth of the areas whose sources may share an app unit")

if(ORVO_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVO_UNITY_BATCH})
endif()

# TARGET already compiles some sources in named groups (UNITY_BUILD_MODE GROUP): puts the sources
# not in a group yet into groups of at most ORVO_APP_UNITY_BATCH files of one area (the folder
# ORVO_APP_UNITY_DEPTH levels below the source root, or the source's own folder when it is higher),
# so that a file added to an area only regroups that area's files. Larger units than the libraries'
# pay off here: every screen's unit instantiates the same interface-kit and record templates, and
# merging four of the app's units into one cut their compile time by a fifth.
function(orvo_unity_group_rest TARGET)
  if(NOT ORVO_UNITY)
    return()
  endif()
  get_target_property(sources ${TARGET} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  set(folder_seen "")
  foreach(source ${sources})
    get_source_file_property(group ${source} UNITY_GROUP)
    if(group)
      continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    string(REPLACE "/" ";" parts "${folder}")
    list(LENGTH parts depth)
    if(depth GREATER ORVO_APP_UNITY_DEPTH)
      list(SUBLIST parts 0 ${ORVO_APP_UNITY_DEPTH} parts)
    endif()
    list(JOIN parts "/" area)
    string(MAKE_C_IDENTIFIER "${area}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${ORVO_APP_UNITY_BATCH}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${key}_${batch})
    math(EXPR count_${key} "${count_${key}} + 1")
  endforeach()
endfunction()
