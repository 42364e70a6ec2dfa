# SPDX-License-Identifier: MIT
# Flags for every target of the project.

# No build folder or source folder in what a build makes, so that two builds from different
# folders give the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

# Optimised Linux builds, the one that makes the package among them, are hardened as Debian
# hardens its own packages (dpkg-buildflags): a stack protector, fortified calls, format strings
# checked, relocations read-only and bound at start, control-flow protection. Flags a
# distribution passes in CPPFLAGS, CXXFLAGS and LDFLAGS come on top, as CMake reads them.
if(UNIX AND NOT APPLE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                        -fcf-protection)
    if(NOT "$ENV{CPPFLAGS} $ENV{CXXFLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
        add_compile_definitions(_FORTIFY_SOURCE=2)
    endif()
    add_link_options(LINKER:-z,relro,-z,now)
endif()

if(MINGW)
    # The linker stamps the time of linking into a program unless told not to.
    add_link_options(LINKER:--no-insert-timestamp)
endif()
