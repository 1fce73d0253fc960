# Precompiled headers (ORVO_PCH, on in the CI build): most of a unit's compile goes to reading the
# same standard, test and app headers, so each target with several sources reads them once.
#   orvo_precompile(TARGET [APP] [TESTS])
#     TARGET gets a precompiled header of the standard headers the tree uses most; APP adds the
#     app's most included headers, TESTS GoogleTest. Targets with fewer than ORVO_PCH_MIN_SOURCES
#     sources are left alone (reading the header once would cost more than it saves).
#   orvo_precompile_shared(NAME TARGET [APP] [TESTS])
#     the same, but TARGET reuses the header of the first target given NAME (the test programs:
#     same compiler settings, one header for all).
# The headers only save time: every source still includes what it uses, and a build without them
# (the default) must compile the same.
option(ORVO_PCH "Precompile the most used headers of each larger target" OFF)
set(ORVO_PCH_MIN_SOURCES 6 CACHE STRING "Fewest sources for which a target gets a precompiled header")

set(orvo_pch_standard <algorithm> <array> <chrono> <cstdint> <cstdio> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view> <tuple>
  <unordered_map> <utility> <variant> <vector>)
set(orvo_pch_app <boost/json/value.hpp> [["platform/foundation/RunLoop.hpp"]]
  [["platform/foundation/Bundle.hpp"]] [["platform/uikit/UIViewController.hpp"]]
  [["platform/uikit/UINavigationController.hpp"]] [["platform/uikit/UILabel.hpp"]]
  [["Core/Network/NetworkManager.hpp"]] [["Core/Network/ApiConstant.hpp"]]
  [["Core/Storage/Defaults.hpp"]] [["App/ModuleBuilder/ModuleParts.hpp"]])
set(orvo_pch_tests <gtest/gtest.h>)

function(orvo_pch_headers OUT)
  cmake_parse_arguments(P "APP;TESTS" "" "" ${ARGN})
  set(headers ${orvo_pch_standard})
  if(P_APP)
    list(APPEND headers ${orvo_pch_app})
  endif()
  if(P_TESTS)
    list(APPEND headers ${orvo_pch_tests})
  endif()
  set(${OUT} ${headers} PARENT_SCOPE)
endfunction()

function(orvo_pch_worthwhile TARGET OUT)
  get_target_property(sources ${TARGET} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
  list(LENGTH sources count)
  if(ORVO_PCH AND count GREATER_EQUAL ORVO_PCH_MIN_SOURCES)
    set(${OUT} TRUE PARENT_SCOPE)
  else()
    set(${OUT} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(orvo_precompile TARGET)
  orvo_pch_worthwhile(${TARGET} worthwhile)
  if(worthwhile)
    orvo_pch_headers(headers ${ARGN})
    target_precompile_headers(${TARGET} PRIVATE ${headers})
  endif()
endfunction()

function(orvo_precompile_shared NAME TARGET)
  if(NOT ORVO_PCH)
    return()
  endif()
  get_property(donor GLOBAL PROPERTY ORVO_PCH_DONOR_${NAME})
  if(donor)
    target_precompile_headers(${TARGET} REUSE_FROM ${donor})
  else()
    orvo_pch_headers(headers ${ARGN})
    target_precompile_headers(${TARGET} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY ORVO_PCH_DONOR_${NAME} ${TARGET})
  endif()
endfunction()
