# SPDX-License-Identifier: MIT
# `cpack` in a build folder makes a Debian package of the app.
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
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFolderPermissions.cmake)
set(CPACK_STRIP_FILES ON)
include(CPack)
