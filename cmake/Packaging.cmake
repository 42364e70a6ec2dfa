# `cpack` in a build folder makes a Debian package of the app, or for Windows a zip file and an
# installer.
set(CPACK_PACKAGE_NAME parvane)
set(CPACK_PACKAGE_VENDOR "Parvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Parvane developers <parvane@localhost>")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_FILE_NAME Parvane-${PROJECT_VERSION}-win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Parvane)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    # The LGPL and the GPL it builds on travel with the statically linked Qt.
    install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION . RENAME LGPL-3.0.txt)
    install(FILES /usr/share/common-licenses/GPL-3 DESTINATION . RENAME GPL-3.0.txt)

    # A Start-menu entry for the program, and an uninstaller listed under Windows' apps.
    set(CPACK_PACKAGE_EXECUTABLES Parvane Parvane)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_PACKAGE_NAME Parvane)
    set(CPACK_NSIS_DISPLAY_NAME "Parvane ${PROJECT_VERSION}")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/parvane.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/parvane.ico)
    set(CPACK_NSIS_INSTALLED_ICON_NAME Parvane.exe)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    # A 64-bit installer for the 64-bit program; it also runs under a Wine without 32-bit parts.
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
