# SPDX-License-Identifier: MIT
# How Parvane.exe is linked so that it starts quickly: parvane_link_for_start(<target>).
#
# Windows loads every DLL a program imports, and runs each one's start-up code, before the
# program's first line. The DLLs below serve only what a start never does (the save dialog,
# Direct3D, network shares and file permissions, sockets, sounds, sessions, screen readers), so
# the program imports them delay-loaded: it loads one the first time it calls one of its
# functions. Under Wine they took a fifth of the start; the save dialog's DLL, with the printing
# DLLs it brings, most of it. MinGW's dlltool makes the import libraries that do this from the
# functions listed; a function missing from its line is imported the usual way, which loads its
# DLL at start again: tests/package/check-windows-package says so.
set(parvane_delay_loaded_dlls
    "authz.dll AuthzAccessCheck AuthzFreeContext AuthzFreeResourceManager
        AuthzInitializeContextFromSid AuthzInitializeContextFromToken
        AuthzInitializeResourceManager"
    "comdlg32.dll GetOpenFileNameW GetSaveFileNameW"
    "d3d9.dll Direct3DCreate9"
    "d3d11.dll D3D11CreateDevice"
    "dxgi.dll CreateDXGIFactory1 CreateDXGIFactory2"
    "netapi32.dll NetApiBufferFree NetShareEnum"
    "oleaut32.dll SafeArrayCreateVector SafeArrayPutElement SysAllocString SysFreeString"
    "shlwapi.dll AssocQueryStringW"
    "userenv.dll GetUserProfileDirectoryW"
    "winmm.dll PlaySoundW timeKillEvent timeSetEvent"
    "ws2_32.dll WSAAsyncSelect WSACleanup WSAStartup gethostname"
    "wtsapi32.dll WTSFreeMemory WTSQuerySessionInformationW"
    "api-ms-win-core-winrt-l1-1-0.dll RoGetActivationFactory"
    "api-ms-win-core-winrt-string-l1-1-0.dll WindowsCreateStringReference")

set(delay_load_dir ${CMAKE_CURRENT_BINARY_DIR}/delay-load)
set(delay_load_libraries)
foreach(line IN LISTS parvane_delay_loaded_dlls)
    string(REGEX REPLACE "[ \n]+" ";" words "${line}")
    list(POP_FRONT words dll)
    list(JOIN words "\n    " exports)
    string(REGEX REPLACE "[.]dll$" "" name ${dll})
    file(CONFIGURE OUTPUT ${delay_load_dir}/${name}.def
         CONTENT "LIBRARY ${dll}\nEXPORTS\n    ${exports}\n")
    add_custom_command(OUTPUT ${delay_load_dir}/lib${name}.a
                       COMMAND ${CMAKE_DLLTOOL} --input-def ${name}.def --dllname ${dll}
                               --output-delaylib lib${name}.a
                       DEPENDS ${delay_load_dir}/${name}.def
                       WORKING_DIRECTORY ${delay_load_dir} VERBATIM)
    list(APPEND delay_load_libraries ${delay_load_dir}/lib${name}.a)
endforeach()
add_custom_target(parvane_delay_load_libraries DEPENDS ${delay_load_libraries})
set_property(TARGET parvane_delay_load_libraries PROPERTY PARVANE_LIBRARIES ${delay_load_libraries})

# Links the program as Parvane.exe ships: what it never calls dropped, the DLLs above
# delay-loaded, and each section at a page boundary of the file, as Wine then maps the file
# instead of reading all of it first.
function(parvane_link_for_start target)
    get_target_property(libraries parvane_delay_load_libraries PARVANE_LIBRARIES)
    # The linker orders the import tables by the names of the libraries as it is given them:
    # named from the folder it runs in, they are the same in every build folder, and so is the
    # program.
    if(CMAKE_GENERATOR MATCHES "Ninja")
        set(link_folder ${CMAKE_BINARY_DIR})
    else()
        set(link_folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(relative_libraries)
    foreach(library IN LISTS libraries)
        file(RELATIVE_PATH relative_library ${link_folder} ${library})
        list(APPEND relative_libraries ${relative_library})
    endforeach()
    # Whole archives: their functions are defined before Qt's libraries ask for them, so the
    # usual import libraries that come after are never used for them.
    target_link_options(${target} PRIVATE LINKER:--gc-sections LINKER:--file-alignment=0x1000
                        LINKER:--whole-archive ${relative_libraries} LINKER:--no-whole-archive)
    add_dependencies(${target} parvane_delay_load_libraries)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
endfunction()
