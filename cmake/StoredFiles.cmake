# Stores generated files inside the program as Qt resources: writes the resource list, compiles
# it with rcc once the files exist, and links it into every program that uses <target>. The
# compiled list goes in as an object file rather than through the static library, where the
# linker would drop it as unreferenced, so the files are there from start-up without any call
# in the code: it opens them as ":<prefix>/<alias>".
#   raadwoord_stored_files(<target> NAME <name> PREFIX </prefix> COMMENT <text>
#                          FILES <alias> <path> [<alias> <path> ...] [DEPENDS <targets>...])
function(raadwoord_stored_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;PREFIX;COMMENT" "FILES;DEPENDS")
    set(_entries "")
    set(_paths "")
    list(LENGTH arg_FILES _count)
    math(EXPR _last "${_count} - 2")
    foreach(_i RANGE 0 ${_last} 2)
        math(EXPR _j "${_i} + 1")
        list(GET arg_FILES ${_i} _alias)
        list(GET arg_FILES ${_j} _path)
        string(APPEND _entries "    <file alias=\"${_alias}\">${_path}</file>\n")
        list(APPEND _paths ${_path})
    endforeach()
    set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}.qrc)
    set(_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${arg_NAME}.cpp)
    file(CONFIGURE OUTPUT ${_qrc} CONTENT
         "<RCC>\n  <qresource prefix=\"${arg_PREFIX}\">\n${_entries}  </qresource>\n</RCC>\n")
    add_custom_command(OUTPUT ${_cpp}
        COMMAND Qt6::rcc --name ${arg_NAME} --output ${_cpp} ${_qrc}
        DEPENDS ${_qrc} ${_paths} ${arg_DEPENDS}
        COMMENT "${arg_COMMENT}"
        VERBATIM)
    set_source_files_properties(${_cpp} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)

    set(_objects ${arg_NAME}_stored_files)
    add_library(${_objects} OBJECT ${_cpp})
    target_link_libraries(${_objects} PRIVATE Qt6::Core)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${_objects}>)
    add_dependencies(${target} ${_objects})
endfunction()
