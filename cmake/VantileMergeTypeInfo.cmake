# cmake -DTYPEINFO=<generated .qmltypes> -DDESCRIPTIONS=<file>[;<file>...] -P VantileMergeTypeInfo.cmake
#
# Adds the components of hand-written type information files to the module's generated one, so
# that the QML tools find them through the one "typeinfo" line of the module's qmldir. Runs
# right after qmltyperegistrar has written TYPEINFO; a file that already holds a merge (the
# registrar left it alone) loses that merge first, so running twice gives the same file.
set(marker "    // Described by hand (merged at build time):")

file(READ "${TYPEINFO}" generated)
string(FIND "${generated}" "\n${marker}" merged_at)
if(NOT merged_at EQUAL -1)
    string(SUBSTRING "${generated}" 0 ${merged_at} generated)
    string(APPEND generated "\n}\n")
endif()
# Everything up to the closing brace of the generated Module.
string(FIND "${generated}" "}" module_end REVERSE)
if(module_end EQUAL -1)
    message(FATAL_ERROR "${TYPEINFO}: no Module to merge into")
endif()
string(SUBSTRING "${generated}" 0 ${module_end} merged)
string(REGEX REPLACE "[ \t\n]+$" "" merged "${merged}")
string(APPEND merged "\n${marker}")

foreach(description IN LISTS DESCRIPTIONS)
    file(READ "${description}" text)
    # The body of its Module: after "Module {", up to the last closing brace.
    string(FIND "${text}" "Module {" body_start)
    string(FIND "${text}" "}" body_end REVERSE)
    if(body_start EQUAL -1 OR body_end LESS body_start)
        message(FATAL_ERROR "${description}: no Module to merge")
    endif()
    math(EXPR body_start "${body_start} + 8")
    math(EXPR body_length "${body_end} - ${body_start}")
    string(SUBSTRING "${text}" ${body_start} ${body_length} body)
    string(REGEX REPLACE "^[ \t]*\n" "" body "${body}")
    string(REGEX REPLACE "[ \t\n]+$" "" body "${body}")
    get_filename_component(name "${description}" NAME)
    string(APPEND merged "\n    // ${name}\n${body}")
endforeach()
string(APPEND merged "\n}\n")

file(WRITE "${TYPEINFO}" "${merged}")
