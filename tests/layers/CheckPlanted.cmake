# Runs the layer check over a small tree with planted includes: it must fail, name each planted
# fault, and leave the allowed includes alone.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${PLANTED} -DTABLE=${TABLE} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with planted faults:\n${text}")
endif()
foreach(expected
    "Orvo/Core/Network/Probe.hpp: includes <curl/curl.h>"
    "Orvo/Core/Network/Probe.hpp: includes <gumbo.h>"
    "platform/foundation/src/Probe.cpp: includes \"kits/http/Provider.hpp\""
    "kits/json/include/kits/json/Probe.hpp: includes \"kits/http/Provider.hpp\""
    "kits/json/include/kits/json/Probe.hpp: includes \"Core/Network/NetworkManager.hpp\" of the app"
    "kits/json/include/kits/json/Probe.hpp: includes <boost/beast/core/detail/base64.hpp>, but kits_json does not link Boost::headers"
    "Orvo/Core/Network/XmlProbe.hpp: includes <pugixml.hpp>"
    "platform/uikit/src/Probe.cpp: includes <pugixml.hpp>, but platform_uikit does not link PkgConfig::PUGIXML"
    "kits/tus/src/Probe.cpp: includes <curl/curl.h>, but kits_tus does not link PkgConfig::CURL"
    "kits/http/include/kits/http/Probe.hpp: includes \"platform/foundation/RunLoop.hpp\", but kits_http does not link the module in platform/foundation publicly"
    "kits/http/include/kits/http/Probe.hpp: includes <curl/curl.h>, but kits_http does not link PkgConfig::CURL publicly")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layer check missed: ${expected}\n${text}")
  endif()
endforeach()
foreach(unexpected "platform/store/src/Probe.cpp" "platform/media/src/Probe.cpp" "kits/http/src/Probe.cpp" "Orvo/Core/Network/Probe.hpp: includes \"kits"
    "kits/json/include/kits/json/Probe.hpp: includes <boost/json")
  string(FIND "${text}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the layer check refused an allowed include: ${unexpected}\n${text}")
  endif()
endforeach()

# The check of what the compiler read (tools/include-reads), over planted sources compiled by ninja
# into objects named as the app's and the kits' are: it must name each planted read, whatever the
# include's spelling and through whatever header it came, and leave the allowed reads alone.
if(NOT NINJA)
  return()
endif()
set(work ${BUILD}/include-reads-planted)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(READ ${BUILD}/include-reads.table table)
string(REGEX REPLACE "(^|\n)root\t[^\n]*" "\\1root\t${PLANTED}" table "${table}")
file(WRITE ${work}/include-reads.table "${table}")
set(ninja "rule read\n  command = ${CXX} -std=c++20 -I${PLANTED}/Orvo -E -MD -MF $out.d -o $out $in\n")
string(APPEND ninja "  depfile = $out.d\n  deps = gcc\n")
foreach(planted
    "CMakeFiles/orvo_app.dir/Orvo/App/Routing/ProbeRoute.cpp.o=Orvo/App/Routing/ProbeRoute.cpp"
    "CMakeFiles/orvo_app.dir/Orvo/Classes/UI/Probe/ProbeViewController.cpp.o=Orvo/Classes/UI/Probe/ProbeViewController.cpp"
    "CMakeFiles/orvo_app.dir/Orvo/Classes/UGC/Probe/Cells/ProbeCell.cpp.o=Orvo/Classes/UGC/Probe/Cells/ProbeCell.cpp"
    "CMakeFiles/orvo_app.dir/Orvo/Core/Network/ProbeSession.cpp.o=Orvo/Core/Network/ProbeSession.cpp"
    "kits/tus/CMakeFiles/kits_tus.dir/src/ProbeReads.cpp.o=kits/tus/src/ProbeReads.cpp")
  string(REPLACE "=" ";" pair "${planted}")
  list(GET pair 0 object)
  list(GET pair 1 source)
  string(APPEND ninja "build ${object}: read ${PLANTED}/${source}\n")
endforeach()
file(WRITE ${work}/build.ninja "${ninja}")
execute_process(COMMAND ${NINJA} -C ${work} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the planted sources for the read check do not compile:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env NINJA=${NINJA} bash ${READS} ${work} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the read check passed planted reads:\n${text}")
endif()
foreach(header <zlib.h> <nghttp2/nghttp2.h> <zstd.h> <brotli/decode.h>)
  list(APPEND expected "orvo_app: Orvo/Classes/UI/Probe/ProbeViewController.cpp reads ${header}: no header of the C or C++ library nor of a library orvo_app links")
endforeach()
list(APPEND expected
  "orvo_app: Orvo/Classes/UI/Probe/ProbeViewController.cpp reads Orvo/App/AppDelegate.hpp: only the shell"
  "orvo_app: Orvo/Classes/UGC/Probe/Cells/ProbeCell.cpp reads Orvo/App/AppDelegate.hpp: only the shell"
  "orvo_app: Orvo/Core/Network/ProbeSession.cpp reads Orvo/App/AppDelegate.hpp: only the shell"
  "kits_tus: kits/tus/src/ProbeReads.cpp reads <zlib.h>: no header of the C or C++ library nor of a library kits_tus links"
  "kits_tus: kits/tus/src/ProbeReads.cpp reads Orvo/Core/Network/ProbeSession.hpp: a module sits below the app")
foreach(line IN LISTS expected)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the read check missed: ${line}\n${text}")
  endif()
endforeach()
foreach(unexpected "ProbeRoute.cpp reads" "reads <boost/" "reads <vector>" "ProbeSession.cpp reads Orvo/Core/" "ProbeSession.cpp reads Orvo/Extension/")
  string(FIND "${text}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the read check refused an allowed read: ${unexpected}\n${text}")
  endif()
endforeach()
