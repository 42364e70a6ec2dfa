# SPDX-License-Identifier: MIT
# The MinGW-w64 toolchain together with a static Qt for Windows, which scripts/build-qt-windows
# builds from the distribution's source package the first time (about half an hour) and keeps in
# a cache folder outside the checkout. CMake reads this file again for each compiler check; the
# script answers at once then.
execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows
    OUTPUT_VARIABLE parvane_qt_prefix
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE parvane_qt_result)
if(NOT parvane_qt_result EQUAL 0)
    message(FATAL_ERROR "Qt for Windows could not be built (scripts/build-qt-windows)")
endif()

# Qt's own toolchain file finds Qt and the host tools, then loads the MinGW one.
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${parvane_qt_prefix}/lib/cmake/Qt6/qt.toolchain.cmake)
