# A layer is one static library made of every module folder below ROOT:
#   ROOT/<module>/include   public headers (included as <layer>/<module>/X.hpp)
#   ROOT/<module>/src       sources
# New files are picked up at the next build; no list needs editing.
# EXCLUDE names module folders that are built as libraries of their own (orvo_module).
function(orvo_layer NAME)
  cmake_parse_arguments(L "" "ROOT" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${L_ROOT}/*/src/*.cpp)
  file(GLOB modules LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${L_ROOT}/*)
  foreach(excluded ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${L_ROOT}/${excluded}/")
    list(REMOVE_ITEM modules ${CMAKE_SOURCE_DIR}/${L_ROOT}/${excluded})
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} STATIC ${sources})
  foreach(module ${modules})
    if(IS_DIRECTORY ${module}/include)
      target_include_directories(${NAME} PUBLIC ${module}/include)
    endif()
    if(IS_DIRECTORY ${module}/src)
      target_include_directories(${NAME} PRIVATE ${module}/src)
    endif()
  endforeach()
  target_link_libraries(${NAME} PUBLIC ${L_LINKS} PRIVATE orvo_warnings)
endfunction()

# The app: every source under ROOT, included from ROOT (e.g. "Core/Network/NetworkManager.hpp").
# main.cpp files are left to the programs that host the app.
function(orvo_app_library NAME)
  cmake_parse_arguments(L "" "ROOT" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${L_ROOT}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} STATIC ${sources})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/${L_ROOT} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${NAME} PUBLIC ${L_LINKS} PRIVATE orvo_warnings)
endfunction()

# One module folder as a library of its own: DIR/include public, DIR/src private.
function(orvo_module NAME)
  cmake_parse_arguments(L "" "DIR" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${L_DIR}/src/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} STATIC ${sources})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/${L_DIR}/include
    PRIVATE ${CMAKE_SOURCE_DIR}/${L_DIR}/src)
  target_link_libraries(${NAME} PUBLIC ${L_LINKS} PRIVATE ${L_PRIVATE_LINKS} orvo_warnings)
endfunction()
