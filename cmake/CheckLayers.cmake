# The layer check: fails when a file includes past the layers it stands on.
#   cmake -DROOT=<source tree> -DTABLE=<build>/layers.cmake -P cmake/CheckLayers.cmake
# TABLE (written by CMake, see OrvoModules.cmake) names each module's folder, the module folders it
# may include and the outside libraries it links. The rules:
#   - a module includes only its own headers and those of the modules it links (directly or
#     through them): nothing sideways or upward, and nothing of the app; its public headers
#     (include/) only those of what it links publicly (LINKS), since they reach every file that
#     links the module;
#   - a file includes an outside library's header only when its module links that library (or
#     a module it links hands the library on through its public headers), the files of the library
#     the module loads at run time (<folder>/module) also those that library links; the app (Orvo/) and the
#     simulator shell (sim/) link every module, so they see only what the modules' public headers
#     hand on (Boost.JSON), never the libraries the lower layers wrap.
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

set(app_folders App Core Classes Module ScreenKit Analytics GraphQL Extension Extensions)
include(${CMAKE_CURRENT_LIST_DIR}/OutsideHeaders.cmake)
set(failures 0)

# The outside library whose header NAME is ("" for a header of the system or the C++ library).
function(outside_library NAME OUT)
  foreach(entry IN LISTS outside_headers)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} library)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${entry}" ${from} -1 pattern)
    if(NAME MATCHES "${pattern}")
      set(${OUT} ${library} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${OUT} "" PARENT_SCOPE)
endfunction()

function(report FILE TEXT)
  file(RELATIVE_PATH rel ${ROOT} ${FILE})
  message("${rel}: ${TEXT}")
  math(EXPR count "${failures} + 1")
  set(failures ${count} PARENT_SCOPE)
endfunction()

function(includes_of FILE OUT)
  file(STRINGS ${FILE} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${OUT} ${names} PARENT_SCOPE)
endfunction()

foreach(module ${ORVO_MODULES})
  set(folder ${ORVO_MODULE_FOLDER_${module}})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    string(FIND "${file}" "${ROOT}/${folder}/include/" public_at)
    string(FIND "${file}" "${ROOT}/${folder}/module/" loaded_at)
    if(public_at EQUAL 0)
      set(allowed ${folder} ${ORVO_MODULE_PUBLIC_MAY_INCLUDE_${module}})
      set(outside ${ORVO_MODULE_PUBLIC_OUTSIDE_${module}})
      set(how "publicly (LINKS: this is a public header) ")
    elseif(loaded_at EQUAL 0)
      set(allowed ${folder} ${ORVO_MODULE_MAY_INCLUDE_${module}})
      set(outside ${ORVO_MODULE_LOADED_OUTSIDE_${module}})
      set(how "in the library it loads (LOADED_LINKS) ")
    else()
      set(allowed ${folder} ${ORVO_MODULE_MAY_INCLUDE_${module}})
      set(outside ${ORVO_MODULE_OUTSIDE_${module}})
      set(how "")
    endif()
    includes_of(${file} names)
    foreach(name IN LISTS names)
      if(name MATCHES "^((platform|kits)/[^/]+)/")
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST allowed)
          report(${file} "includes \"${name}\", but ${module} does not link the module in ${target} ${how}(its CMakeLists.txt)")
        endif()
      elseif(name MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST app_folders)
        report(${file} "includes \"${name}\" of the app: ${module} sits below it")
      else()
        outside_library("${name}" library)
        if(library AND NOT library IN_LIST outside)
          report(${file} "includes <${name}>, but ${module} does not link ${library} ${how}(its CMakeLists.txt)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(top Orvo sim)
  file(GLOB_RECURSE files ${ROOT}/${top}/*.hpp ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.h)
  foreach(file ${files})
    includes_of(${file} names)
    foreach(name IN LISTS names)
      outside_library("${name}" library)
      if(library AND NOT library IN_LIST ORVO_APP_OUTSIDE)
        report(${file} "includes <${name}>, which only the platform and kits may use (${library}: no public header hands it on)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) break the layers (docs/decisions/0007-module-libraries.md)")
endif()
message(STATUS "layers hold")
