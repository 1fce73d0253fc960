# Libraries of the lower layers: one per module folder (platform/<name>, kits/<name>).
#
# Each module folder holds a CMakeLists.txt with one declaration:
#   orvo_module(platform_uikit LINKS platform_foundation PRIVATE_LINKS PkgConfig::CAIRO)
#     <folder>/include   public headers, included as "<layer>/<name>/X.hpp"
#     <folder>/src       sources (found by glob: new files need no list edit)
#   LINKS           modules and outside libraries whose headers the module's public headers include
#   PRIVATE_LINKS   those only its sources use (outside libraries go here unless a public header
#                   includes them, so the layers above cannot include them)
#   LOADED_LINKS    outside libraries that only <folder>/module uses: its sources are built into a
#                   library of their own, NAME_loaded, that NAME loads at run time (dlopen) by the
#                   path in the compile definition NAME's loading source is given, so that a program
#                   linking NAME does not load those libraries at its start. The loaded library
#                   links nothing of ours: it uses the inline parts of NAME's headers only.
# A module may include only its own headers and those of the modules it links, directly or
# through them; the layer check (tests/layers) fails on any other include.
# See docs/decisions/0007-module-libraries.md.

include(${CMAKE_CURRENT_LIST_DIR}/OutsideHeaders.cmake)

define_property(GLOBAL PROPERTY ORVO_MODULES BRIEF_DOCS "Every module library"
  FULL_DOCS "Names of the libraries declared with orvo_module, in declaration order")

function(orvo_module NAME)
  cmake_parse_arguments(M "" "" "LINKS;PRIVATE_LINKS;LOADED_LINKS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} ${ORVO_LIBRARY_TYPE} ${sources})
  target_include_directories(${NAME} PUBLIC ${dir}/include PRIVATE ${dir}/src)
  target_link_libraries(${NAME} PUBLIC ${M_LINKS} PRIVATE ${M_PRIVATE_LINKS} orvo_warnings orvo_fuzzable)
  orvo_precompile(${NAME})
  if(M_LOADED_LINKS)
    file(GLOB_RECURSE loaded_sources CONFIGURE_DEPENDS ${dir}/module/*.cpp)
    add_library(${NAME}_loaded MODULE ${loaded_sources})
    target_include_directories(${NAME}_loaded PRIVATE ${dir}/include ${dir}/src ${dir}/module)
    target_link_libraries(${NAME}_loaded PRIVATE ${M_LOADED_LINKS} orvo_warnings)
    # In the shipped programs every function the loaded library calls is found when it is linked,
    # so a missing one fails the link rather than the run. Not with the sanitizers, whose runtime
    # the program brings.
    if(NOT ORVO_SHARED_LIBS AND NOT ORVO_SANITIZE AND NOT ORVO_FUZZ AND NOT ORVO_TSAN)
      target_link_options(${NAME}_loaded PRIVATE LINKER:-z,defs)
    endif()
    # Built whenever the library that loads it is.
    add_dependencies(${NAME} ${NAME}_loaded)
  endif()

  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
  set_property(GLOBAL APPEND PROPERTY ORVO_MODULES ${NAME})
  set_property(GLOBAL PROPERTY ORVO_MODULE_FOLDER_${NAME} ${folder})
  set_property(GLOBAL PROPERTY ORVO_MODULE_LINKS_${NAME} ${M_LINKS} ${M_PRIVATE_LINKS})
  set_property(GLOBAL PROPERTY ORVO_MODULE_PUBLIC_LINKS_${NAME} ${M_LINKS})
  set_property(GLOBAL PROPERTY ORVO_MODULE_LOADED_LINKS_${NAME} ${M_LOADED_LINKS})
endfunction()

# Adds every module folder under ROOT. A folder with sources but no CMakeLists.txt is an error:
# its declaration names what it may use.
function(orvo_modules ROOT)
  file(GLOB folders LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${ROOT}/*)
  foreach(folder ${folders})
    if(EXISTS ${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    elseif(IS_DIRECTORY ${folder}/src OR IS_DIRECTORY ${folder}/include)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${folder})
      message(FATAL_ERROR "${rel} has no CMakeLists.txt: declare it with orvo_module "
        "(docs/decisions/0007-module-libraries.md)")
    endif()
  endforeach()
endfunction()

# The modules NAME may include: the modules it links, and theirs, all the way down; with PUBLIC,
# those its public headers may include (what it links publicly, and theirs). Stops on a cycle.
function(orvo_module_closure NAME OUT)
  cmake_parse_arguments(C "PUBLIC" "" "" ${ARGN})
  set(property ORVO_MODULE_LINKS_)
  if(C_PUBLIC)
    set(property ORVO_MODULE_PUBLIC_LINKS_)
  endif()
  set(seen "")
  set(queue ${NAME})
  get_property(modules GLOBAL PROPERTY ORVO_MODULES)
  while(queue)
    list(POP_FRONT queue current)
    get_property(links GLOBAL PROPERTY ${property}${current})
    foreach(link ${links})
      if(link STREQUAL NAME)
        message(FATAL_ERROR "module ${NAME} depends on itself through ${current}")
      endif()
      if(link IN_LIST modules AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${OUT} ${seen} PARENT_SCOPE)
endfunction()

# The outside libraries (not modules) whose headers NAME hands on to what links it: those its
# public headers include, and theirs through the modules it links publicly.
function(orvo_module_public_outside NAME OUT)
  get_property(modules GLOBAL PROPERTY ORVO_MODULES)
  orvo_module_closure(${NAME} public PUBLIC)
  set(outside "")
  foreach(module ${NAME} ${public})
    get_property(links GLOBAL PROPERTY ORVO_MODULE_PUBLIC_LINKS_${module})
    foreach(link ${links})
      if(NOT link IN_LIST modules AND NOT link IN_LIST outside)
        list(APPEND outside ${link})
      endif()
    endforeach()
  endforeach()
  set(${OUT} ${outside} PARENT_SCOPE)
endfunction()

# The outside libraries whose headers NAME's own files may include: those it links, and those the
# modules it links hand on.
function(orvo_module_outside NAME OUT)
  get_property(modules GLOBAL PROPERTY ORVO_MODULES)
  get_property(links GLOBAL PROPERTY ORVO_MODULE_LINKS_${NAME})
  set(outside "")
  foreach(link ${links})
    if(link IN_LIST modules)
      orvo_module_public_outside(${link} handed)
      list(APPEND outside ${handed})
    else()
      list(APPEND outside ${link})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES outside)
  set(${OUT} ${outside} PARENT_SCOPE)
endfunction()

# The folders of the modules NAME may include (orvo_module_closure, with PUBLIC those its public
# headers may).
function(orvo_module_folders NAME OUT)
  orvo_module_closure(${NAME} modules ${ARGN})
  set(folders "")
  foreach(module ${modules})
    get_property(folder GLOBAL PROPERTY ORVO_MODULE_FOLDER_${module})
    list(APPEND folders ${folder})
  endforeach()
  set(${OUT} ${folders} PARENT_SCOPE)
endfunction()

# Writes FILE for the layer check: for each module, its folder, the folders and outside libraries
# its files may include and those its public headers may include (what it links publicly); and the outside libraries the app (which links every module) sees.
function(orvo_write_layer_table FILE)
  get_property(modules GLOBAL PROPERTY ORVO_MODULES)
  set(text "# Generated by CMake (cmake/OrvoModules.cmake): the modules and what each may include.\n")
  string(APPEND text "set(ORVO_MODULES ${modules})\n")
  set(app_outside "")
  foreach(module ${modules})
    orvo_module_outside(${module} outside)
    string(APPEND text "set(ORVO_MODULE_OUTSIDE_${module} ${outside})\n")
    get_property(loaded GLOBAL PROPERTY ORVO_MODULE_LOADED_LINKS_${module})
    string(APPEND text "set(ORVO_MODULE_LOADED_OUTSIDE_${module} ${outside} ${loaded})\n")
    orvo_module_public_outside(${module} handed)
    string(APPEND text "set(ORVO_MODULE_PUBLIC_OUTSIDE_${module} ${handed})\n")
    list(APPEND app_outside ${handed})
  endforeach()
  list(REMOVE_DUPLICATES app_outside)
  string(APPEND text "set(ORVO_APP_OUTSIDE ${app_outside})\n")
  foreach(module ${modules})
    get_property(folder GLOBAL PROPERTY ORVO_MODULE_FOLDER_${module})
    orvo_module_folders(${module} allowed_folders)
    string(APPEND text "set(ORVO_MODULE_FOLDER_${module} ${folder})\n")
    string(APPEND text "set(ORVO_MODULE_MAY_INCLUDE_${module} ${allowed_folders})\n")
    orvo_module_folders(${module} public_folders PUBLIC)
    string(APPEND text "set(ORVO_MODULE_PUBLIC_MAY_INCLUDE_${module} ${public_folders})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${FILE} CONTENT "${text}")
  get_filename_component(dir ${FILE} DIRECTORY)
  orvo_write_read_table(${dir}/include-reads.table "${app_outside}")
endfunction()

# The folders below which LIBRARY's headers lie, other than the system's include folders (those
# that pkg-config adds, e.g. /usr/include/pango-1.0).
function(orvo_library_header_dirs LIBRARY OUT)
  set(dirs "")
  if(TARGET ${LIBRARY})
    get_target_property(found ${LIBRARY} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS found)
      if(dir AND NOT dir MATCHES "^/usr/(local/)?include/?$" AND NOT dir MATCHES "^/usr/include/[^/]+-linux-gnu/?$")
        list(APPEND dirs ${dir})
      endif()
    endforeach()
  endif()
  set(${OUT} ${dirs} PARENT_SCOPE)
endfunction()

# The names of LIBRARY's headers below the system's include folders, as one regular expression:
# those the layer check knows it by and those its headers include of their own.
function(orvo_library_header_names LIBRARY OUT)
  set(patterns "")
  foreach(entry IN LISTS outside_headers outside_headers_read)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} library)
    if(library STREQUAL LIBRARY)
      math(EXPR from "${at} + 1")
      string(SUBSTRING "${entry}" ${from} -1 pattern)
      list(APPEND patterns "(${pattern})")
    endif()
  endforeach()
  list(JOIN patterns "|" names)
  set(${OUT} "${names}" PARENT_SCOPE)
endfunction()

# Writes FILE for tools/include-reads (tab-separated, one line each): the source tree; every outside
# library a module links, with its header names and folders; each module and each library a module
# loads, with its folder, the outside libraries and module folders its objects may read; the app
# library, with the outside libraries APP_OUTSIDE its objects may read.
function(orvo_write_read_table FILE APP_OUTSIDE)
  get_property(modules GLOBAL PROPERTY ORVO_MODULES)
  set(text "root\t${CMAKE_SOURCE_DIR}\n")
  set(libraries "")
  foreach(module ${modules})
    get_property(folder GLOBAL PROPERTY ORVO_MODULE_FOLDER_${module})
    orvo_module_folders(${module} allowed_folders)
    list(JOIN allowed_folders " " allowed_folders)
    orvo_module_outside(${module} outside)
    get_property(loaded GLOBAL PROPERTY ORVO_MODULE_LOADED_LINKS_${module})
    list(APPEND libraries ${outside} ${loaded})
    list(JOIN outside " " outside_text)
    string(APPEND text "module\t${module}\t${folder}\t${outside_text}\t${allowed_folders}\n")
    if(loaded)
      list(JOIN loaded " " loaded_text)
      string(APPEND text "module\t${module}_loaded\t${folder}\t${outside_text} ${loaded_text}\t${allowed_folders}\n")
    endif()
  endforeach()
  get_property(app GLOBAL PROPERTY ORVO_APP_LIBRARY)
  if(app)
    list(GET app 0 app_name)
    list(GET app 1 app_root)
    list(JOIN APP_OUTSIDE " " app_outside_text)
    string(APPEND text "app\t${app_name}\t${app_root}\t${app_outside_text}\t\n")
  endif()
  list(REMOVE_DUPLICATES libraries)
  foreach(library ${libraries})
    orvo_library_header_names(${library} names)
    orvo_library_header_dirs(${library} dirs)
    list(JOIN dirs " " dirs)
    string(APPEND text "library\t${library}\t${names}\t${dirs}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${FILE} CONTENT "${text}")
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
  add_library(${NAME} ${ORVO_LIBRARY_TYPE} ${sources})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/${L_ROOT} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${NAME} PUBLIC ${L_LINKS} PRIVATE orvo_warnings)
  if(ORVO_FUZZ_APP)
    target_link_libraries(${NAME} PRIVATE orvo_fuzzable)
  endif()
  orvo_precompile(${NAME} APP)
  set_property(GLOBAL PROPERTY ORVO_APP_LIBRARY ${NAME} ${L_ROOT})
endfunction()
