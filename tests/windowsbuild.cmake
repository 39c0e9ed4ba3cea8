# The tests of the Windows build (scripts/windows.sh): built with the cross compiler and run
# under Wine, each through tests/support/winerun.sh as ctest's emulator. GoogleTest is built
# from the source that Debian's googletest package ships.
set(QUILLMARK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLMARK_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest's own code is not held to our warning flags.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")

# The folders Wine finds the DLLs in: Qt's, and the MinGW runtime's (libstdc++, libgcc, winpthread).
set(QUILLMARK_WINE_DLL_FOLDERS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(folder "${found}" DIRECTORY)
    list(APPEND QUILLMARK_WINE_DLL_FOLDERS "${folder}")
endforeach()
list(JOIN QUILLMARK_WINE_DLL_FOLDERS ":" QUILLMARK_WINE_DLL_PATH)
set(QUILLMARK_WINE_PLUGINS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(QUILLMARK_WINE_FONTS /usr/share/fonts/truetype/liberation2 CACHE PATH
    "The fonts the offscreen platform loads under Wine")
set(QUILLMARK_WINERUN ${CMAKE_CURRENT_SOURCE_DIR}/support/winerun.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${QUILLMARK_WINERUN} ${PROJECT_BINARY_DIR}/wine "${QUILLMARK_WINE_DLL_PATH}"
    "${QUILLMARK_WINE_PLUGINS}" ${QUILLMARK_WINE_FONTS})

# Tests that are Linux-only by nature, left out here, each with its reason. Besides these,
# realdisplay_test and oneframe_test (tests/app: the program on an X display through the xcb
# platform), wayland_test (the program on a headless weston, driven through LD_PRELOAD),
# appfonts_test (fontconfig given DejaVu alone) and install_test (tests/packaging: the Linux
# install and the Debian package) are not added; the Windows program and installer are checked
# by tests/packaging/windows_install_test.sh.
set(QUILLMARK_LINUX_ONLY_TESTS
    # ptrace stops a save at each system call, fork and kill; mkfifo; tmpfs disks mounted in a
    # mount namespace.
    savefile_reliability_test
    # Kills a forked writer at random instants (fork, mmap, SIGKILL).
    crash_consistency_test
    # Symbolic links followed as the kernel follows them, sticky folders, POSIX modes.
    savefile_paths_test
    # Owner, group, mode bits and extended attributes kept; other users' files.
    savefile_metadata_test
    # Full and read-only disks: tmpfs file systems mounted in a mount namespace.
    character_reliability_test
    item_reliability_test
    reliability_window_test
)
