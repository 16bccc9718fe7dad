set(VANTILE_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../autotests/support)

# vantile_add_qml_test(<name> [DIR <dir>] [LOOKS <look>...] [STYLES <style>...]
#                      [ENVIRONMENT <VAR=value>...] [ARGS <arg>...])
#
# Runs the Qt Quick Test files of <dir> (default: the current source folder; a single file also
# works) through the shared runner, as the test <name>_<look> once per look of the set in LOOKS
# (default: "default" alone), and as the test <name>_<style> with the default look under each
# of Qt's Fusion and Universal styles and the styles in STYLES (Imagine, org.noven.desktop...):
# applications may run any style. The default look runs under the Basic style; "Material" sets
# both the controls style and the framework's style selector. The suites read the look from the
# context property vantileLook and the controls style from vantileStyle. ARGS go to the
# runner's application before the test options, e.g. -reverse for a right-to-left application:
# the runner then lays out every window mirrored (LayoutMirroring on its content item, inherited
# by all it holds), as a right-to-left application does.

# The styles besides the looks' own that every QML suite and the gallery's page check run under.
set(VANTILE_TEST_EXTRA_STYLES Fusion Universal)

function(vantile_add_qml_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "LOOKS;STYLES;ENVIRONMENT;ARGS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "vantile_add_qml_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_DIR)
        set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    if(NOT arg_LOOKS)
        set(arg_LOOKS default)
    endif()
    set(styles ${VANTILE_TEST_EXTRA_STYLES} ${arg_STYLES})
    list(REMOVE_DUPLICATES styles)
    foreach(look IN LISTS arg_LOOKS)
        if(look STREQUAL "default")
            _vantile_add_qml_test_run(${name}_${look} default Basic)
        elseif(look STREQUAL "Material")
            _vantile_add_qml_test_run(${name}_${look} Material Material)
        else()
            message(FATAL_ERROR "vantile_add_qml_test(${name}): ${look} is no look of the set (default, Material)")
        endif()
    endforeach()
    foreach(style IN LISTS styles)
        if(style STREQUAL "Basic" OR style STREQUAL "Material")
            message(FATAL_ERROR "vantile_add_qml_test(${name}): ${style} is the style of a look: list it in LOOKS")
        endif()
        _vantile_add_qml_test_run(${name}_${style} default ${style})
    endforeach()
endfunction()

# One run of the suite of vantile_add_qml_test, whose DIR, ARGS and ENVIRONMENT it reads.
macro(_vantile_add_qml_test_run test look style)
    add_test(NAME ${test} COMMAND vantile-qmltest ${arg_ARGS} -input ${arg_DIR})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=${style};TESSERA_STYLE=${style};VANTILE_TEST_LOOK=${look};VANTILE_TEST_STYLE=${style};QML_IMPORT_PATH=${VANTILE_QML_DIR};${arg_ENVIRONMENT}")
endmacro()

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
