# vantile_add_qml_module(<target>
#     URI <uri>
#     [VERSION <major.minor>]        1.0 (default); 254.254 for private and experimental
#                                     modules; 0.1 for the sound picker
#     [CLASS_NAME <class>]           a QQmlExtensionPlugin: qmldir says "plugin"; generated
#                                     from STYLED_TYPES, else hand-written in SOURCES. Without
#                                     it the generated engine-extension plug-in ("optional
#                                     plugin")
#     [BACKING_LIBRARY]              <target> is an existing shared library that holds the
#                                     module; the thin plug-in is <target>-plugin
#     [PLUGIN_TARGET <name>]         another name for that thin plug-in
#     [SOURCES ...]                  native types (QML_ELEMENT and friends)
#     [QML_FILES ...]                compiled documents; their qmldir lines keep this order,
#                                     which lists plain types first, then internal, then
#                                     singleton documents
#     [SERVED_FROM <dir> <file>...]  documents of another folder <dir> (another module's, or
#                                     the one chosen for the target platform), served by
#                                     this module: copied into it at build time, each
#                                     taking the place of its name in QML_FILES
#     [SINGLETONS ...]               documents of QML_FILES that are singletons
#     [INTERNAL ...]                 documents of QML_FILES listed as "internal"
#     [UNLISTED ...]                 compiled documents and scripts without a qmldir line
#                                     (private parts); listed here only
#     [STYLED_TYPES ...]             types whose document the plug-in picks by the framework's
#                                     style, in registration order; needs CLASS_NAME
#     [STYLE_VARIANTS <style>]       the style with documents of its own: styles/<style>/X.qml
#                                     for every styled type X (resources, no compiled unit).
#                                     Only "Material" is chosen by style
#     [WITHOUT_VARIANT ...]          styled types that keep their module document in every style
#     [RESOURCES ...]                further resources
#     [MERGE_TYPEINFO ...]           hand-written type information (.qmltypes) for the QML
#                                     tools: its components are merged into the generated
#                                     <target>.qmltypes at build time (again whenever either
#                                     changes), the one file of the qmldir's "typeinfo" line,
#                                     which is also what installs
#     [IMPORTS ...]                  "import" lines
#     [DEPENDS ...]                  "depends" lines (before "prefer")
#     [USES ...]                     further modules of the tree that the documents import,
#                                     without a qmldir line. The modules of the tree named by
#                                     IMPORTS, DEPENDS and USES are built first: qmlcachegen
#                                     reads them from the build import directory
#     [DEPENDS_QTQUICK]              closing "depends QtQuick" after the type lines
#     [STANDIN]                      a platform stand-in: never part of the set
# )
#
# Adding a look to a styled type is its document under styles/<style>/ and its name out of
# WITHOUT_VARIANT; the configure step stops where the listing and the documents disagree.
#
# A module is installed unless VANTILE_NOT_INSTALLED is set where it is declared (the tests'
# and the gallery's modules).
#
# The qmldir is written from these arguments alone, so its lines come in the documented
# order: module, linktarget, plugin, classname, typeinfo, import, depends, prefer, types,
# and the closing "depends QtQuick".
set(_VANTILE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vantile_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg
        "BACKING_LIBRARY;DEPENDS_QTQUICK;STANDIN"
        "URI;VERSION;CLASS_NAME;PLUGIN_TARGET;STYLE_VARIANTS"
        "SOURCES;QML_FILES;SINGLETONS;INTERNAL;UNLISTED;STYLED_TYPES;WITHOUT_VARIANT;RESOURCES;MERGE_TYPEINFO;IMPORTS;DEPENDS;USES;SERVED_FROM")

    if(NOT arg_URI)
        message(FATAL_ERROR "vantile_add_qml_module(${target}): URI is required")
    endif()
    if(NOT arg_VERSION)
        set(arg_VERSION 1.0)
    endif()
    if(arg_SERVED_FROM)
        # Qt copies every document into the module's folder and resources at build time, so
        # a served document has one source, the other module's, under its own name here.
        list(POP_FRONT arg_SERVED_FROM served_dir)
        set(qml_files)
        foreach(file IN LISTS arg_QML_FILES)
            if(file IN_LIST arg_SERVED_FROM)
                set_source_files_properties(${served_dir}/${file} PROPERTIES QT_RESOURCE_ALIAS ${file})
                list(APPEND qml_files ${served_dir}/${file})
            else()
                list(APPEND qml_files ${file})
            endif()
        endforeach()
        set(arg_QML_FILES ${qml_files})
    endif()
    string(REGEX MATCH "^[0-9]+" major "${arg_VERSION}")
    # Types carry the major version with minor 0; the module registers major.0 before its
    # types and major.minor after them (qmltyperegistrar does both when minor is not 0).
    set(type_version "${major}.0")

    if(arg_BACKING_LIBRARY AND arg_PLUGIN_TARGET)
        set(plugin_target ${arg_PLUGIN_TARGET})
    elseif(arg_BACKING_LIBRARY)
        set(plugin_target ${target}-plugin)
    else()
        set(plugin_target ${target})
    endif()

    if(arg_STYLED_TYPES AND NOT arg_CLASS_NAME)
        message(FATAL_ERROR "vantile_add_qml_module(${target}): STYLED_TYPES needs CLASS_NAME")
    endif()
    _vantile_check_style_variants()
    if(arg_STYLED_TYPES)
        _vantile_generate_styled_plugin()
    endif()

    set(plugin_args)
    if(arg_CLASS_NAME)
        list(APPEND plugin_args CLASS_NAME ${arg_CLASS_NAME} NO_GENERATE_PLUGIN_SOURCE NO_PLUGIN_OPTIONAL)
        set(class_name ${arg_CLASS_NAME})
        set(plugin_keyword "plugin")
    else()
        string(REPLACE "." "_" class_name "${arg_URI}")
        set(class_name "${class_name}Plugin")
        set(plugin_keyword "optional plugin")
    endif()

    foreach(file IN LISTS arg_UNLISTED)
        if(NOT file IN_LIST arg_QML_FILES)
            list(APPEND arg_QML_FILES ${file})
        endif()
    endforeach()
    foreach(file IN LISTS arg_QML_FILES)
        set_source_files_properties(${file} PROPERTIES QT_QML_SOURCE_VERSIONS "${type_version}")
    endforeach()
    foreach(file IN LISTS arg_SINGLETONS)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    foreach(file IN LISTS arg_INTERNAL arg_UNLISTED)
        set_source_files_properties(${file} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    endforeach()

    set(dependency_args)
    if(arg_DEPENDS OR arg_DEPENDS_QTQUICK)
        set(dependency_args DEPENDENCIES ${arg_DEPENDS})
        if(arg_DEPENDS_QTQUICK)
            list(APPEND dependency_args QtQuick)
        endif()
    endif()
    set(import_args)
    if(arg_IMPORTS)
        set(import_args IMPORTS ${arg_IMPORTS})
    endif()

    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION ${arg_VERSION}
        RESOURCE_PREFIX /qt/qml
        PLUGIN_TARGET ${plugin_target}
        ${plugin_args}
        ${dependency_args}
        ${import_args}
        SOURCES ${arg_SOURCES}
        QML_FILES ${arg_QML_FILES}
        RESOURCES ${variant_files} ${arg_RESOURCES}
    )

    if(arg_STYLED_TYPES)
        target_link_libraries(${plugin_target} PRIVATE VantileStyledTypes)
    endif()
    if(arg_MERGE_TYPEINFO)
        _vantile_merge_typeinfo()
    endif()

    # Our own qmldir text replaces the generated one before the deferred write.
    string(REPLACE "." "/" module_path "${arg_URI}")
    set(content "module ${arg_URI}\n")
    string(APPEND content "linktarget ${plugin_target}\n")
    string(APPEND content "${plugin_keyword} ${plugin_target}\n")
    string(APPEND content "classname ${class_name}\n")
    string(APPEND content "typeinfo ${target}.qmltypes\n")
    foreach(uri IN LISTS arg_IMPORTS)
        string(APPEND content "import ${uri}\n")
    endforeach()
    foreach(uri IN LISTS arg_DEPENDS)
        string(APPEND content "depends ${uri}\n")
    endforeach()
    string(APPEND content "prefer :/qt/qml/${module_path}/\n")
    foreach(file IN LISTS arg_QML_FILES)
        if(file IN_LIST arg_UNLISTED)
            continue()
        endif()
        # A document served from another folder sits in the module under its alias.
        get_source_file_property(path ${file} QT_RESOURCE_ALIAS)
        if(NOT path)
            set(path ${file})
        endif()
        get_filename_component(type_name ${path} NAME_WE)
        if(file IN_LIST arg_INTERNAL)
            string(APPEND content "internal ${type_name} ${path}\n")
        elseif(file IN_LIST arg_SINGLETONS)
            string(APPEND content "singleton ${type_name} ${type_version} ${path}\n")
        else()
            string(APPEND content "${type_name} ${type_version} ${path}\n")
        endif()
    endforeach()
    if(arg_DEPENDS_QTQUICK)
        string(APPEND content "depends QtQuick\n")
    endif()
    # Qt's qmldir template ends the text with a newline of its own.
    string(REGEX REPLACE "\n$" "" content "${content}")
    set_property(TARGET ${target} PROPERTY _qt_internal_qmldir_content "${content}")

    # Installed: every file of the module's folder, by its path in the folder.
    set(module_files)
    foreach(file IN LISTS arg_QML_FILES variant_files arg_RESOURCES)
        get_source_file_property(path ${file} QT_RESOURCE_ALIAS)
        if(NOT path AND IS_ABSOLUTE ${file})
            file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${file})
        elseif(NOT path)
            set(path ${file})
        endif()
        list(APPEND module_files ${path})
    endforeach()
    if(NOT VANTILE_NOT_INSTALLED)
        if(arg_STANDIN)
            set(component standins)
        else()
            set(component vantile)
        endif()
        vantile_install_qml_module(${target} ${plugin_target} ${arg_URI} ${component} ${module_files})
    endif()
    # Programs that only load modules at run time depend on all of them, through the target
    # vantile-qml-modules of the top level.
    set_property(GLOBAL APPEND PROPERTY VANTILE_QML_PLUGIN_TARGETS ${plugin_target})
    # qmlcachegen and qmllint resolve the set's own modules from the build import directory.
    set_property(TARGET ${target} APPEND PROPERTY QT_QML_IMPORT_PATH ${VANTILE_QML_DIR})

    # Build order: the modules this one names are built first. Their targets may be declared
    # later, so the order is set once every folder has been read.
    set_property(GLOBAL PROPERTY VANTILE_QML_TARGET_${arg_URI} ${plugin_target})
    set(used_uris)
    foreach(entry IN LISTS arg_IMPORTS arg_DEPENDS arg_USES)
        # An import may carry a version: "org.noven.tessera.platform auto".
        string(REGEX REPLACE " .*" "" uri "${entry}")
        list(APPEND used_uris ${uri})
    endforeach()
    if(used_uris)
        # A deferred call reads its arguments when it runs: pass the values.
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
            CALL _vantile_build_after_modules [[${target}]] [[${used_uris}]])")
    endif()
endfunction()

# Makes <target> depend on the plug-ins of the tree's modules <uris>; modules from outside
# the tree (QtQuick, Qt.labs.qmlmodels) have no target here.
function(_vantile_build_after_modules target uris)
    foreach(uri IN LISTS uris)
        get_property(used_target GLOBAL PROPERTY VANTILE_QML_TARGET_${uri})
        if(NOT used_target)
            continue()
        endif()
        # A module whose plug-in links this module's library (the stateful module re-exports
        # its private module, which is built on its library) comes after it.
        get_target_property(used_libraries ${used_target} LINK_LIBRARIES)
        if(NOT target IN_LIST used_libraries)
            add_dependencies(${target} ${used_target})
        endif()
    endforeach()
endfunction()

# Part of vantile_add_qml_module: the type information that qmltyperegistrar writes gets the
# components of MERGE_TYPEINFO in the same build step, so that no build, lint or install ever
# sees it without them; the step runs again when a hand-written file changes.
macro(_vantile_merge_typeinfo)
    get_target_property(generated_typeinfo ${target} QT_QML_MODULE_PLUGIN_TYPES_FILE)
    if(NOT generated_typeinfo)
        message(FATAL_ERROR "vantile_add_qml_module(${target}): MERGE_TYPEINFO needs the generated "
            "type information")
    endif()
    set(descriptions)
    foreach(file IN LISTS arg_MERGE_TYPEINFO)
        get_filename_component(file ${file} ABSOLUTE)
        list(APPEND descriptions ${file})
    endforeach()
    add_custom_command(OUTPUT ${generated_typeinfo} APPEND
        COMMAND ${CMAKE_COMMAND} -DTYPEINFO=${generated_typeinfo} "-DDESCRIPTIONS=${descriptions}"
            -P ${_VANTILE_CMAKE_DIR}/VantileMergeTypeInfo.cmake
        DEPENDS ${descriptions} ${_VANTILE_CMAKE_DIR}/VantileMergeTypeInfo.cmake)
endmacro()

# Part of vantile_add_qml_module: checks the styled types against the documents and sets
# variant_files, the variant documents as resource paths. A listed variant without its
# document, and a variant document of a module type that is not listed, stop the configure
# step: either would ship a type that looks the same in every style.
macro(_vantile_check_style_variants)
    set(variant_files)
    set(module_types)
    foreach(file IN LISTS arg_QML_FILES)
        get_source_file_property(path ${file} QT_RESOURCE_ALIAS)
        if(NOT path)
            set(path ${file})
        endif()
        get_filename_component(folder "${path}" DIRECTORY)
        get_filename_component(type_name "${path}" NAME_WE)
        if(folder STREQUAL "" AND path MATCHES "\\.qml$")
            list(APPEND module_types ${type_name})
        endif()
    endforeach()
    if(arg_STYLED_TYPES AND NOT arg_STYLE_VARIANTS STREQUAL "Material")
        message(FATAL_ERROR "vantile_add_qml_module(${target}): STYLE_VARIANTS must be Material, "
            "the one style that the plug-ins choose documents for")
    endif()
    foreach(type_name IN LISTS arg_WITHOUT_VARIANT)
        if(NOT type_name IN_LIST arg_STYLED_TYPES)
            message(FATAL_ERROR "vantile_add_qml_module(${target}): ${type_name} is in WITHOUT_VARIANT "
                "but not in STYLED_TYPES")
        endif()
    endforeach()
    set(variant_types)
    foreach(type_name IN LISTS arg_STYLED_TYPES)
        if(NOT type_name IN_LIST module_types)
            message(FATAL_ERROR "vantile_add_qml_module(${target}): the styled type ${type_name} "
                "has no document ${type_name}.qml in QML_FILES")
        endif()
        if(type_name IN_LIST arg_WITHOUT_VARIANT)
            continue()
        endif()
        set(variant styles/${arg_STYLE_VARIANTS}/${type_name}.qml)
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${variant})
            message(FATAL_ERROR "vantile_add_qml_module(${target}): the styled type ${type_name} "
                "has no document ${variant}; list it in WITHOUT_VARIANT if it has no other look")
        endif()
        list(APPEND variant_types ${type_name})
        list(APPEND variant_files ${variant})
    endforeach()
    # A hand-written plug-in picks its documents itself.
    if(arg_STYLED_TYPES OR NOT arg_CLASS_NAME)
        file(GLOB variant_documents CONFIGURE_DEPENDS
            RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/styles/Material
            ${CMAKE_CURRENT_SOURCE_DIR}/styles/Material/*.qml)
        foreach(document IN LISTS variant_documents)
            get_filename_component(type_name ${document} NAME_WE)
            if(type_name IN_LIST module_types AND NOT type_name IN_LIST variant_types)
                message(FATAL_ERROR "vantile_add_qml_module(${target}): styles/Material/${document} "
                    "is never chosen: ${type_name} is not a styled type with a Material variant")
            endif()
        endforeach()
    endif()
endmacro()

# Part of vantile_add_qml_module: writes the list of styled types and the plug-in class that
# registers them, and adds both to the module's sources.
macro(_vantile_generate_styled_plugin)
    string(REPLACE "." "/" module_path "${arg_URI}")
    string(REPLACE "." "_" uri_ident "${arg_URI}")
    string(TOLOWER ${arg_CLASS_NAME} file_base)
    set(class_name ${arg_CLASS_NAME})
    set(uri ${arg_URI})
    set(style ${arg_STYLE_VARIANTS})
    set(types_struct ${arg_CLASS_NAME}StyledTypes)
    set(types_header ${file_base}_styledtypes.h)
    set(entries)
    foreach(type_name IN LISTS arg_STYLED_TYPES)
        if(type_name IN_LIST arg_WITHOUT_VARIANT)
            string(APPEND entries "\n            {\"${type_name}\", false},")
        else()
            string(APPEND entries "\n            {\"${type_name}\"},")
        endif()
    endforeach()
    set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/styledplugin)
    configure_file(${_VANTILE_CMAKE_DIR}/VantileStyledTypes.h.in ${generated_dir}/${types_header} @ONLY)
    configure_file(${_VANTILE_CMAKE_DIR}/VantileStyledPlugin.cpp.in ${generated_dir}/${file_base}.cpp @ONLY)
    list(APPEND arg_SOURCES ${generated_dir}/${types_header} ${generated_dir}/${file_base}.cpp)
    set_property(GLOBAL APPEND PROPERTY VANTILE_STYLED_MODULES ${target})
    set_property(GLOBAL PROPERTY VANTILE_STYLED_TYPES_HEADER_${target} ${generated_dir}/${types_header})
    set_property(GLOBAL PROPERTY VANTILE_STYLED_TYPES_STRUCT_${target} ${types_struct})
endmacro()
