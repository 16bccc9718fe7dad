# cmake -DCASE_DIR=<dir> -DFIXTURE=<dir> -DVANTILE_CMAKE_DIR=<dir> -DFILES=... -DSTYLED=...
#       -DWITHOUT=... [-DEXPECTED_ERROR=<text>] -P configurecase.cmake
# Configures the fixture module afresh; passes when the configure step succeeds, or, with
# EXPECTED_ERROR, when it fails with that text.
file(REMOVE_RECURSE ${CASE_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${CASE_DIR} -G Ninja
        -DVANTILE_CMAKE_DIR=${VANTILE_CMAKE_DIR} -DFILES=${FILES} -DSTYLED=${STYLED} -DWITHOUT=${WITHOUT}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# CMake wraps long messages: compare with the line breaks and indentation taken out.
string(REGEX REPLACE "\n *" " " flat "${output}")
if(EXPECTED_ERROR)
    string(FIND "${flat}" "${EXPECTED_ERROR}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "expected the configure step to fail with \"${EXPECTED_ERROR}\"; it gave ${result}:\n${output}")
    endif()
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "the configure step failed:\n${output}")
endif()
