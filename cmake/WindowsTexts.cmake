# SPDX-License-Identifier: MIT
# The texts of the Windows download as Windows' editors read them: UTF-8 with a byte-order mark
# (without one, Notepad before Windows 10 1903 takes UTF-8 for the ANSI code page and shows
# "MitÃ¡Å¡" for "Mitáš") and Windows' line ends.
#
# parvane_windows_text(<source> <output> [CONFIGURE]) writes <output> in the current binary
# folder; CONFIGURE replaces @VAR@ as configure_file does.
function(parvane_windows_text source output)
    cmake_parse_arguments(PARSE_ARGV 2 arg "CONFIGURE" "" "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    if(arg_CONFIGURE)
        string(CONFIGURE "${text}" text @ONLY)
    endif()
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    string(ASCII 239 187 191 byte_order_mark)
    set(path ${CMAKE_CURRENT_BINARY_DIR}/${output})
    set(written "")
    if(EXISTS ${path})
        file(READ ${path} written)
    endif()
    # Written only when it changed, so that an unchanged text is not installed anew.
    if(NOT written STREQUAL "${byte_order_mark}${text}")
        file(WRITE ${path} "${byte_order_mark}${text}")
    endif()
endfunction()
