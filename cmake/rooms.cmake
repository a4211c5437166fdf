# SPDX-License-Identifier: GPL-3.0-or-later
# Each folder of src/ is a room: its own library, which shows the headers of that folder and of
# nothing else to whatever links it. A room therefore sees only its own headers and those of the
# rooms it links, and including a header from a room it may not use fails to compile ("No such
# file"), instead of growing a dependency nobody chose.
#
# The headers keep their full names (#include "platform/memo/memo.h"): for each room, the build
# folder gets a small tree rooms/<target>/<folder> whose last entry links to the source folder.
function(cgi_editor_room target folder)
    set(root ${CMAKE_BINARY_DIR}/rooms/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        # A room of headers only: nothing of its own to compile, so nothing to warn about.
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PRIVATE project_warnings)
    endif()
endfunction()
