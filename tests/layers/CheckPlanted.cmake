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
