# vantile_add_qml_module(<target>
#     URI <uri>
#     [VERSION <major.minor>]        1.0 (default); 254.254 for private and experimental
#                                     modules; 0.1 for the sound picker
#     [CLASS_NAME <class>]           hand-written QQmlExtensionPlugin: qmldir says "plugin"
#                                     and the class is taken from SOURCES; without it the
#                                     generated engine-extension plug-in ("optional plugin")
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
#     [UNLISTED ...]                 documents of QML_FILES without a qmldir line
#     [STYLE_VARIANTS ...]           style variants (styles/<name>/X.qml): resources, no unit
#     [RESOURCES ...]                further resources
#     [IMPORTS ...]                  "import" lines
#     [DEPENDS ...]                  "depends" lines (before "prefer")
#     [DEPENDS_QTQUICK]              closing "depends QtQuick" after the type lines
#     [STANDIN]                      a platform stand-in: never part of the set
# )
#
# A module is installed unless VANTILE_NOT_INSTALLED is set where it is declared (the tests'
# and the gallery's modules).
#
# The qmldir is written from these arguments alone, so its lines come in the documented
# order: module, linktarget, plugin, classname, typeinfo, import, depends, prefer, types,
# and the closing "depends QtQuick".
function(vantile_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg
        "BACKING_LIBRARY;DEPENDS_QTQUICK;STANDIN"
        "URI;VERSION;CLASS_NAME;PLUGIN_TARGET"
        "SOURCES;QML_FILES;SINGLETONS;INTERNAL;UNLISTED;STYLE_VARIANTS;RESOURCES;IMPORTS;DEPENDS;SERVED_FROM")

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
        RESOURCES ${arg_STYLE_VARIANTS} ${arg_RESOURCES}
    )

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

    set_property(TARGET ${target} PROPERTY VANTILE_STANDIN ${arg_STANDIN})
    # Installed: every file of the module's folder, by its path in the folder.
    set(module_files)
    foreach(file IN LISTS arg_QML_FILES arg_STYLE_VARIANTS arg_RESOURCES)
        get_source_file_property(path ${file} QT_RESOURCE_ALIAS)
        if(NOT path AND IS_ABSOLUTE ${file})
            file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${file})
        elseif(NOT path)
            set(path ${file})
        endif()
        list(APPEND module_files ${path})
    endforeach()
    if(NOT VANTILE_NOT_INSTALLED)
        vantile_install_qml_module(${target} ${plugin_target} ${arg_URI} ${module_files})
    endif()
    # Programs that only load modules at run time depend on all of them, through the target
    # vantile-qml-modules of the top level.
    set_property(GLOBAL APPEND PROPERTY VANTILE_QML_PLUGIN_TARGETS ${plugin_target})
    # qmlcachegen and qmllint resolve the set's own modules from the build import directory.
    set_property(TARGET ${target} APPEND PROPERTY QT_QML_IMPORT_PATH ${VANTILE_QML_DIR})
endfunction()
