# vantile_add_shared_library(<target>
#     EXPORT <PREFIX>                 exports marked <PREFIX>_EXPORT, from the generated header
#                                     "<prefix>_export.h" (prefix in lower case)
#     SOURCES ...
#     [PUBLIC ...]                    libraries the public headers need
#     [PRIVATE ...]                   libraries only the sources need
#     [STANDIN]                       a platform stand-in: installed only with the component
#                                     "standins"
# )
#
# A library of the set is installed by vantile_install_library(<target> EXPORTED HEADERS ...)
# beside it, which names its public headers.
#
# A shared library whose public headers are those of the current source folder. Building the
# library defines <PREFIX>_LIBRARY, which turns <PREFIX>_EXPORT into an export; everyone else
# sees an import.
function(vantile_add_shared_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STANDIN" "EXPORT" "SOURCES;PUBLIC;PRIVATE")
    if(NOT arg_EXPORT)
        message(FATAL_ERROR "vantile_add_shared_library(${target}): EXPORT is required")
    endif()

    string(TOLOWER "${arg_EXPORT}" header_prefix)
    set(export_header ${CMAKE_CURRENT_BINARY_DIR}/${header_prefix}_export.h)
    file(CONFIGURE OUTPUT ${export_header} CONTENT [[
#pragma once
#include <QtCore/qglobal.h>

#if defined(@arg_EXPORT@_LIBRARY)
#define @arg_EXPORT@_EXPORT Q_DECL_EXPORT
#else
#define @arg_EXPORT@_EXPORT Q_DECL_IMPORT
#endif
]] @ONLY)

    add_library(${target} SHARED ${arg_SOURCES} ${export_header})
    target_compile_definitions(${target} PRIVATE ${arg_EXPORT}_LIBRARY)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}> $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>)
    # What only the sources need stays out of the installed package's link interface.
    set(private_libraries)
    foreach(library IN LISTS arg_PRIVATE)
        list(APPEND private_libraries $<BUILD_INTERFACE:${library}>)
    endforeach()
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${private_libraries})
    if(arg_STANDIN)
        vantile_install_library(${target})
    endif()
endfunction()
