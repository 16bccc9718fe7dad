set(VANTILE_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../autotests/support)

# vantile_add_qml_test(<name> [DIR <dir>] [STYLES <style>...] [ENVIRONMENT <VAR=value>...]
#                      [ARGS <arg>...])
#
# Runs the Qt Quick Test files of <dir> (default: the current source folder; a single file also
# works) once per style through the shared runner. ARGS go to the runner's application before
# the test options, e.g. -reverse for a right-to-left application. "default" runs under the
# Basic controls style, "Material" sets both the controls style and the framework's style selector. The tests read the running look from
# the context property vantileStyle.
function(vantile_add_qml_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "STYLES;ENVIRONMENT;ARGS")
    if(NOT arg_DIR)
        set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    if(NOT arg_STYLES)
        set(arg_STYLES default)
    endif()
    foreach(style IN LISTS arg_STYLES)
        if(style STREQUAL "default")
            set(controls Basic)
        else()
            set(controls ${style})
        endif()
        add_test(NAME ${name}_${style} COMMAND vantile-qmltest ${arg_ARGS} -input ${arg_DIR})
        set_tests_properties(${name}_${style} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=${controls};TESSERA_STYLE=${controls};VANTILE_TEST_STYLE=${style};QML_IMPORT_PATH=${VANTILE_QML_DIR};${arg_ENVIRONMENT}")
    endforeach()
endfunction()

# vantile_add_test(<name> SOURCES ... [LIBRARIES ...] [ENVIRONMENT ...])
# A QtTest executable run through ctest under the offscreen platform.
function(vantile_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;ENVIRONMENT")
    qt_add_executable(${name} ${arg_SOURCES} ${VANTILE_TEST_SUPPORT_DIR}/isolatedhome.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    target_include_directories(${name} PRIVATE ${VANTILE_TEST_SUPPORT_DIR})
    target_compile_definitions(${name} PRIVATE VANTILE_QML_DIR="${VANTILE_QML_DIR}")
    _vantile_add_test_command(${name} ${name} "${arg_ENVIRONMENT}")
    set_property(GLOBAL APPEND PROPERTY VANTILE_NATIVE_TESTS ${name})
endfunction()

# vantile_add_test_run(<name> <suffix> [ENVIRONMENT <VAR=value>...])
# Runs the test executable of vantile_add_test(<name>) once more, as the test <name>_<suffix>,
# with ENVIRONMENT in place of the first run's own: for what a process fixes once, such as the
# style its plug-ins register their types for.
function(vantile_add_test_run name suffix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ENVIRONMENT")
    _vantile_add_test_command(${name}_${suffix} ${name} "${arg_ENVIRONMENT}")
endfunction()

function(_vantile_add_test_command name executable environment)
    add_test(NAME ${name} COMMAND ${executable})
    # Labelled so that a run may pick the QtTest suites alone (scripts/run-sanitizers.sh --native).
    set_tests_properties(${name} PROPERTIES LABELS native ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QML_IMPORT_PATH=${VANTILE_QML_DIR};${environment}")
endfunction()
