# Install rules of the set, in Qt's layout below the install prefix:
#   <VANTILE_INSTALL_QMLDIR>/<module path>/     qmldir, plug-in, type information, documents
#   <VANTILE_INSTALL_PLUGINDIR>/...             plug-ins that Qt's plug-in loaders find
#   ${CMAKE_INSTALL_LIBDIR}                     the shared libraries applications link
#   ${CMAKE_INSTALL_INCLUDEDIR}/Vantile/<lib>/  their public headers
#   ${CMAKE_INSTALL_INCLUDEDIR}/<stand-in>/     the stand-ins' headers that applications use
#   ${CMAKE_INSTALL_LIBDIR}/cmake/Vantile/      the CMake package
# The platform stand-ins install only with the component "standins", never by default.
# Every path is relative to the prefix, so nothing of the source or build tree is installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VANTILE_INSTALL_QMLDIR "${QT6_INSTALL_QML}" CACHE STRING
    "QML modules, relative to the install prefix (default: Qt's own QML folder)")
set(VANTILE_INSTALL_PLUGINDIR "${QT6_INSTALL_PLUGINS}" CACHE STRING
    "Qt plug-ins, relative to the install prefix (default: Qt's own plug-in folder)")
set(VANTILE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Vantile")

# vantile_install_rpath(<target> <destination>)
# Lets <target>, installed into <destination>, find the set's libraries beside each other.
function(vantile_install_rpath target destination)
    file(RELATIVE_PATH to_libdir "/prefix/${destination}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
    if(to_libdir STREQUAL "")
        set(rpath "$ORIGIN")
    else()
        set(rpath "$ORIGIN/${to_libdir}")
    endif()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
endfunction()

# vantile_install_qml_module(<target> <plugin target> <uri> <component> <file>...)
# The module's folder: the files are those of the build's module folder, relative to it.
# <component> "standins" installs it only on request.
function(vantile_install_qml_module target plugin_target uri component)
    string(REPLACE "." "/" module_path "${uri}")
    set(destination ${VANTILE_INSTALL_QMLDIR}/${module_path})
    if(component STREQUAL "standins")
        set(component COMPONENT standins EXCLUDE_FROM_ALL)
    else()
        set(component COMPONENT ${component})
    endif()
    set(build_dir ${VANTILE_QML_DIR}/${module_path})
    install(FILES ${build_dir}/qmldir ${build_dir}/${target}.qmltypes
        DESTINATION ${destination} ${component})
    foreach(file IN LISTS ARGN)
        get_filename_component(subdir ${file} DIRECTORY)
        install(FILES ${build_dir}/${file} DESTINATION ${destination}/${subdir} ${component})
    endforeach()
    vantile_install_rpath(${plugin_target} ${destination})
    install(TARGETS ${plugin_target} LIBRARY DESTINATION ${destination} ${component})
endfunction()

# vantile_install_library(<target> [EXPORTED] [HEADERS <header>...])
# A shared library into the library folder; without EXPORTED a platform stand-in, installed
# only with the component "standins". EXPORTED: a library of the set that applications
# link, with its version, its public headers and the generated export header, and an imported
# target Vantile::<target> in the package.
function(vantile_install_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "EXPORTED" "" "HEADERS")
    vantile_install_rpath(${target} ${CMAKE_INSTALL_LIBDIR})
    if(NOT arg_EXPORTED)
        install(TARGETS ${target} EXPORT VantileStandinTargets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standins EXCLUDE_FROM_ALL)
        return()
    endif()
    set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/Vantile/${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${include_dir}>)
    install(TARGETS ${target} EXPORT VantileTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT vantile NAMELINK_COMPONENT vantile)
    install(FILES ${arg_HEADERS} DESTINATION ${include_dir} COMPONENT vantile)
endfunction()

# vantile_install_standin_headers(<target> <header>...)
# Headers of a platform stand-in that applications include themselves, installed with the
# component "standins" into ${CMAKE_INSTALL_INCLUDEDIR}/<target>/, the include folder of the
# installed target.
function(vantile_install_standin_headers target)
    set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/${target})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${include_dir}>)
    install(FILES ${ARGN} DESTINATION ${include_dir} COMPONENT standins EXCLUDE_FROM_ALL)
endfunction()

# vantile_install_package()
# The CMake package "Vantile", once every exported library has been declared.
function(vantile_install_package)
    install(EXPORT VantileTargets NAMESPACE Vantile:: FILE VantileTargets.cmake
        DESTINATION ${VANTILE_INSTALL_CMAKEDIR} COMPONENT vantile)
    # The libraries of the set link the platform's libraries; the stand-ins name them by their
    # own names, as the platform's packages would.
    install(EXPORT VantileStandinTargets FILE VantileStandinTargets.cmake
        DESTINATION ${VANTILE_INSTALL_CMAKEDIR} COMPONENT standins EXCLUDE_FROM_ALL)
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VantileConfig.cmake.in
        ${PROJECT_BINARY_DIR}/package/VantileConfig.cmake
        INSTALL_DESTINATION ${VANTILE_INSTALL_CMAKEDIR}
        PATH_VARS VANTILE_INSTALL_QMLDIR VANTILE_INSTALL_PLUGINDIR)
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/VantileConfigVersion.cmake
        VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/package/VantileConfig.cmake
        ${PROJECT_BINARY_DIR}/package/VantileConfigVersion.cmake
        DESTINATION ${VANTILE_INSTALL_CMAKEDIR} COMPONENT vantile)
endfunction()
