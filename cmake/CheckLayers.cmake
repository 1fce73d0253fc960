# The layer check: fails when a file includes past the layers it stands on.
#   cmake -DROOT=<source tree> -DTABLE=<build>/layers.cmake -P cmake/CheckLayers.cmake
# TABLE (written by CMake, see OrvoModules.cmake) names each module's folder and the module
# folders it may include. The rules:
#   - a module includes only its own headers and those of the modules it links (directly or
#     through them): nothing sideways or upward, and nothing of the app;
#   - the app (Orvo/) and the simulator shell (sim/) never include the outside libraries the
#     lower layers wrap (libcurl, SQLite, ICU, cairo, pango, OpenSSL, cpp-httplib, gumbo).
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

set(app_folders App Core Classes Module Analytics GraphQL Extension Extensions)
set(wrapped_libraries "curl/" "sqlite3\\.h" "unicode/" "cairo" "pango/" "openssl/" "httplib\\.h" "gumbo\\.h")
list(JOIN wrapped_libraries "|" wrapped_regex)
set(failures 0)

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
  set(allowed ${folder} ${ORVO_MODULE_MAY_INCLUDE_${module}})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    includes_of(${file} names)
    foreach(name IN LISTS names)
      if(name MATCHES "^((platform|kits)/[^/]+)/")
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST allowed)
          report(${file} "includes \"${name}\", but ${module} does not link the module in ${target} (its CMakeLists.txt)")
        endif()
      elseif(name MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST app_folders)
        report(${file} "includes \"${name}\" of the app: ${module} sits below it")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(top Orvo sim)
  file(GLOB_RECURSE files ${ROOT}/${top}/*.hpp ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.h)
  foreach(file ${files})
    includes_of(${file} names)
    foreach(name IN LISTS names)
      if(name MATCHES "^(${wrapped_regex})")
        report(${file} "includes <${name}>, which only the platform and kits may use")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) break the layers (docs/decisions/0007-module-libraries.md)")
endif()
message(STATUS "layers hold")
