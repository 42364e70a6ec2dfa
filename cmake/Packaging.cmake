# SPDX-License-Identifier: MIT
# `cpack` in a build folder makes a Debian package of the app, or for Windows a zip file and an
# installer.
set(CPACK_PACKAGE_NAME parvane)
set(CPACK_PACKAGE_VENDOR "Parvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped by hand: dpkg shows the lines as they are, and lintian wants them under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
A racing simulator moved its saved car setups (.set files) and colour schemes
(.col files) from data/settings to data/setups and data/colours, and renamed
them from the car's long name to its three-character code. Parvane carries the
files over: name the simulator's root folder in its window, press Fix, and
optionally let it delete the originals.

Every file is copied and the copies are flushed to disk before any original is
deleted, and an original is deleted only while it is still the very file that
was copied. Each file gets a line with its old and new path, or the reason it
was left where it was.]])
set(CPACK_PACKAGE_CONTACT "The Parvane developers <parvane@users.noreply.github.com>")
set(CPACK_STRIP_FILES ON)
# A SHA-256 sum beside each download, in a file of its own.
set(CPACK_PACKAGE_CHECKSUM SHA256)
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake.in PackageDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/PackageDate.cmake)

if(WIN32)
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_FILE_NAME Parvane-${PROJECT_VERSION}-win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Parvane)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    # The LGPL and the GPL it builds on travel with the statically linked Qt.
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsTexts.cmake)
    parvane_windows_text(/usr/share/common-licenses/LGPL-3 LGPL-3.0.txt)
    parvane_windows_text(/usr/share/common-licenses/GPL-3 GPL-3.0.txt)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LGPL-3.0.txt ${CMAKE_CURRENT_BINARY_DIR}/GPL-3.0.txt
            DESTINATION .)

    # The installer is our own script (packaging/windows/NSIS.template.in): for the current
    # user without administrator rights, or for all users; listed under Windows' apps.
    list(PREPEND CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
    set(CPACK_NSIS_PACKAGE_NAME Parvane)
    set(CPACK_NSIS_DISPLAY_NAME "Parvane ${PROJECT_VERSION}")
    set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/parvane.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/parvane.ico)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_PARVANE_RUNNING_MUTEX "${PARVANE_RUNNING_MUTEX}")
    set(CPACK_PARVANE_LEGAL_COPYRIGHT "Copyright (c) ${PARVANE_COPYRIGHT}")
    # A 64-bit installer for the 64-bit program; it also runs under a Wine without 32-bit parts.
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Qt's own buttons and menus in the user's language; without it they stay English.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFolderPermissions.cmake)
endif()
include(CPack)
