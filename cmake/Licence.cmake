# SPDX-License-Identifier: MIT
# The copyright line and the terms of LICENSE, for what carries them elsewhere (the Debian
# copyright file, the Windows version information), so that none can differ from LICENSE:
# PARVANE_COPYRIGHT ("<year> <holders>") and PARVANE_LICENCE_TERMS.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission .*)$")
    message(FATAL_ERROR "LICENSE lacks the copyright line or the permission notice")
endif()
set(PARVANE_COPYRIGHT "${CMAKE_MATCH_1}")
set(PARVANE_LICENCE_TERMS "${CMAKE_MATCH_2}")
