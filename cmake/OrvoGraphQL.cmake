# GraphQL operation types: tools/graphql-codegen turns Orvo/GraphQL/schema.graphqls and the
# documents under Orvo/GraphQL/{Operations,Fragments} into C++ under generated/GraphQL/, which
# becomes part of orvo_app. The generator needs graphql-js from tests/peers (scripts/setup).
find_program(ORVO_NODE node REQUIRED)

set(ORVO_GRAPHQL_SOURCE ${CMAKE_SOURCE_DIR}/Orvo/GraphQL)
set(ORVO_GRAPHQL_OUT ${CMAKE_BINARY_DIR}/generated/GraphQL)
set(ORVO_GRAPHQL_CODEGEN ${CMAKE_SOURCE_DIR}/tools/graphql-codegen/codegen.mjs)
set(orvo_graphql_folders --operations ${ORVO_GRAPHQL_SOURCE}/Operations --fragments ${ORVO_GRAPHQL_SOURCE}/Fragments)

file(GLOB orvo_graphql_documents CONFIGURE_DEPENDS
  ${ORVO_GRAPHQL_SOURCE}/Operations/*.graphql ${ORVO_GRAPHQL_SOURCE}/Fragments/*.graphql)
file(GLOB orvo_graphql_codegen_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/graphql-codegen/*.mjs ${CMAKE_SOURCE_DIR}/tools/graphql-codegen/lib/*.mjs)
# The list of generated files follows the names defined in the documents: re-run CMake on edits.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${orvo_graphql_documents})

execute_process(
  COMMAND ${ORVO_NODE} ${ORVO_GRAPHQL_CODEGEN} --list-outputs ${orvo_graphql_folders} --out ${ORVO_GRAPHQL_OUT}
  OUTPUT_VARIABLE orvo_graphql_outputs RESULT_VARIABLE orvo_graphql_list_result OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT orvo_graphql_list_result EQUAL 0)
  message(FATAL_ERROR "graphql-codegen could not list its outputs")
endif()
string(REPLACE "\n" ";" orvo_graphql_outputs "${orvo_graphql_outputs}")

add_custom_command(
  OUTPUT ${orvo_graphql_outputs}
  COMMAND ${ORVO_NODE} ${ORVO_GRAPHQL_CODEGEN} --schema ${ORVO_GRAPHQL_SOURCE}/schema.graphqls
          ${orvo_graphql_folders} --out ${ORVO_GRAPHQL_OUT}
  DEPENDS ${orvo_graphql_documents} ${ORVO_GRAPHQL_SOURCE}/schema.graphqls ${orvo_graphql_codegen_sources}
  COMMENT "Generating GraphQL operation types"
  VERBATIM)

# For targets in other folders that compile the generated sources (bench/graphql_bench): their
# objects include generated headers, so they must wait for the generator.
add_custom_target(orvo_graphql_generated DEPENDS ${orvo_graphql_outputs})

set(orvo_graphql_sources ${orvo_graphql_outputs})
list(FILTER orvo_graphql_sources INCLUDE REGEX "\\.cpp$")
target_sources(orvo_app PRIVATE ${orvo_graphql_sources})
# The generated sources are many small files that each spend most of their compile reading the same
# headers: they are compiled in a few batches of ORVO_GRAPHQL_BATCH files each (a unity build of
# these files; with ORVO_UNITY the app's own sources are batched too, cmake/OrvoUnity.cmake).
set(ORVO_GRAPHQL_BATCH 18 CACHE STRING "Generated GraphQL sources compiled together in one unit")
set(orvo_graphql_index 0)
foreach(source ${orvo_graphql_sources})
  math(EXPR orvo_graphql_group "${orvo_graphql_index} / ${ORVO_GRAPHQL_BATCH}")
  set_source_files_properties(${source} PROPERTIES UNITY_GROUP graphql_${orvo_graphql_group})
  math(EXPR orvo_graphql_index "${orvo_graphql_index} + 1")
endforeach()
set_target_properties(orvo_app PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

if(ORVO_TESTS)
  # Every document the app sends, checked against the schema by the reference implementation.
  add_test(NAME graphql_documents_valid
    COMMAND ${ORVO_NODE} ${CMAKE_SOURCE_DIR}/tools/graphql-codegen/validate.mjs
            --schema ${ORVO_GRAPHQL_SOURCE}/schema.graphqls --documents ${ORVO_GRAPHQL_OUT}/documents.json)
  add_test(NAME graphql_codegen_tests
    COMMAND ${ORVO_NODE} --test ${CMAKE_SOURCE_DIR}/tools/graphql-codegen/test/)
  set_tests_properties(graphql_documents_valid graphql_codegen_tests PROPERTIES LABELS graphql TIMEOUT 120
    FIXTURES_REQUIRED request_logs)
endif()
