# Shared compile and link options and the helpers that make one static library per
# subsystem folder and the test programs of each test folder.

include(GNUInstallDirs)

add_library(vandrel_options INTERFACE)
target_compile_options(vandrel_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
    -Wimplicit-fallthrough)
# GCC 12, once it inlines libstdc++'s string and vector code (-O2 and up), reports accesses
# there that cannot happen: overlapping copies of 2^63 bytes in a string concatenation, reads
# and writes of a region of size 0 or past the bounds in a vector insert, a pointer used after
# the delete of a vector's destructor. Those five warnings are off in that compiler's optimised
# builds; its Debug build keeps them, Clang builds every configuration with all of its
# warnings, and the sanitizers check the real accesses at run time.
target_compile_options(vandrel_options INTERFACE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<NOT:$<CONFIG:Debug>>>:-Wno-restrict;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds;-Wno-use-after-free>)
if(VANDREL_SANITIZE)
    target_compile_options(vandrel_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(vandrel_options INTERFACE -fsanitize=address,undefined)
endif()

# Every program links with a fast linker where the toolchain has one (mold, else lld; the
# install script installs Debian's lld), else with the compiler's default linker.
if(VANDREL_FAST_LINKER)
    include(CheckLinkerFlag)
    foreach(linker mold lld)
        check_linker_flag(CXX "-fuse-ld=${linker}" VANDREL_HAS_LINKER_${linker})
        if(VANDREL_HAS_LINKER_${linker})
            add_link_options("-fuse-ld=${linker}")
            break()
        endif()
    endforeach()
endif()

# Test programs are position-dependent executables where the toolchain allows it: the
# addresses in the sanitizers' per-check data are then fixed by the link instead of being
# relocated at every start, so the programs link faster and are a quarter smaller.
include(CheckLinkerFlag)
check_linker_flag(CXX -no-pie VANDREL_HAS_NO_PIE)

# The static libraries are thin archives: they name the build tree's objects instead of
# copying them, so an edited source re-archives at once. Only the build tree links them;
# nothing installs them. ar writes the symbol index itself, so no ranlib pass follows.
foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_FINISH "")
endforeach()

# Precompiled headers (VANDREL_PCH, on by default): every C++ target of src/ and bench/
# shares one precompiled header of the standard library, every target of tests/ that links
# GoogleTest one of the standard library and GoogleTest, the others of tests/ the first
# (vandrel_precompile_headers, called once all targets exist). The headers are only the standard library's and GoogleTest's, which no edit of
# ours changes, so an edit never rebuilds them; most of a unit's parse is theirs. Each kind
# is compiled once, by the carrier target vandrel_pch_<kind>, with the options every target
# has (vandrel_options), and the others reuse it (REUSE_FROM), so there is one per kind on
# disk, not one per target. A target whose options differ from those (another language
# standard, a definition the headers read) sets DISABLE_PRECOMPILE_HEADERS and is built
# without it. A build with VANDREL_PCH off proves that each file names its own includes.
set(VANDREL_PCH_STD
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <cstdio>
    <cstdlib> <cstring> <deque> <exception> <filesystem> <functional> <initializer_list>
    <iterator> <limits> <map> <memory> <mutex> <optional> <ostream> <set> <span> <sstream>
    <stdexcept> <string> <string_view> <system_error> <tuple> <type_traits> <typeindex>
    <typeinfo> <unordered_map> <unordered_set> <utility> <vector>)
set(VANDREL_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# ccache caches units that use a precompiled header only with the sloppiness it names for
# them (the header's definitions and time macros are not in its hash); the launcher passes
# it, added to the user's own, when the build's launcher is ccache. Clang's precompiled
# header must then not record the files' times.
if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(GET CMAKE_CXX_COMPILER_LAUNCHER -1 launcher)
    get_filename_component(launcher_name "${launcher}" NAME)
    if(launcher_name STREQUAL "ccache")
        find_program(VANDREL_ENV env)
        execute_process(COMMAND "${launcher}" --get-config sloppiness
            OUTPUT_VARIABLE sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        string(REPLACE " " "" sloppiness "${sloppiness}")
        if(sloppiness)
            string(APPEND sloppiness ",")
        endif()
        string(APPEND sloppiness "pch_defines,time_macros")
        if(VANDREL_ENV)
            foreach(lang C CXX)
                set(CMAKE_${lang}_COMPILER_LAUNCHER
                    "${VANDREL_ENV}" "CCACHE_SLOPPINESS=${sloppiness}" "${launcher}")
            endforeach()
        endif()
    endif()
endif()

# vandrel_pch_carrier(<kind> <headers>... ): the target vandrel_pch_<kind> that compiles
# the precompiled header of <headers> once for every target of that kind.
function(vandrel_pch_carrier kind)
    set(source "${CMAKE_BINARY_DIR}/pch/${kind}.cpp")
    if(NOT EXISTS "${source}")
        file(WRITE "${source}" "// The carrier of the precompiled header \"${kind}\".\n")
    endif()
    add_library(vandrel_pch_${kind} OBJECT "${source}")
    target_link_libraries(vandrel_pch_${kind} PRIVATE vandrel_options)
    target_precompile_headers(vandrel_pch_${kind} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(vandrel_pch_${kind} PRIVATE
            "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
    endif()
endfunction()

# vandrel_links_gtest(<target> <result>): whether <target> links GoogleTest, directly or
# through the libraries it links.
function(vandrel_links_gtest target result)
    set(${result} FALSE PARENT_SCOPE)
    set(pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET "${current}")
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND pending ${aliased})
            continue()
        endif()
        if(current MATCHES "^GTest::")
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(own ${current} LINK_LIBRARIES)
            if(own)
                list(APPEND links ${own})
            endif()
        endif()
        get_target_property(public ${current} INTERFACE_LINK_LIBRARIES)
        if(public)
            list(APPEND links ${public})
        endif()
        foreach(link ${links})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            list(APPEND pending ${link})
        endforeach()
    endwhile()
endfunction()

# vandrel_precompile_headers(): gives each C++ target of the project the precompiled header
# of its kind: the targets of tests/ that link GoogleTest take "tests", the others "std".
function(vandrel_precompile_headers)
    if(NOT VANDREL_PCH)
        return()
    endif()
    set(dirs "${PROJECT_SOURCE_DIR}")
    set(targets)
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(known DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
        get_property(below DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
        list(APPEND targets ${known})
        list(APPEND dirs ${below})
    endwhile()
    vandrel_pch_carrier(std ${VANDREL_PCH_STD})
    if(TARGET GTest::gmock)
        vandrel_pch_carrier(tests ${VANDREL_PCH_STD} ${VANDREL_PCH_TESTS})
        target_link_libraries(vandrel_pch_tests PRIVATE GTest::gtest GTest::gmock)
    endif()
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR disabled)
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        set(kind std)
        if(dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)" AND TARGET vandrel_pch_tests)
            vandrel_links_gtest(${target} gtest)
            if(gtest)
                set(kind tests)
            endif()
        endif()
        target_precompile_headers(${target} REUSE_FROM vandrel_pch_${kind})
    endforeach()
endfunction()

# vandrel_module(<name> [DEPS <targets>...] [EXCLUDE <subfolders>...])
# Builds src/<name>/**/*.cpp into the static library vandrel_<name>, leaving out the
# subfolders named (libraries of their own).
function(vandrel_module name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    foreach(folder ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    add_library(vandrel_${name} STATIC ${sources})
    target_include_directories(vandrel_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(vandrel_${name} PUBLIC vandrel_options ${ARG_DEPS})
endfunction()

# vandrel_tests(<name> [DEPS <targets>...] [LABELS <labels>...] [EXCLUDE <subfolders>...])
# Builds tests/<name>/**/*.cpp, leaving out the subfolders named (test programs of their
# own), into one small test program per subfolder, so that an edit relinks little:
#   - test_<name> is an interface library of what all of them share (DEPS, the test support,
#     GoogleTest); the folder adds its compile definitions (INTERFACE) and build
#     dependencies to it;
#   - the sources not named *_test.cpp (fixtures, helpers) are the static library
#     test_<name>_fixtures, linked by every program of the folder;
#   - the *_test.cpp files right in the folder are the program test_<name>_top;
#   - each subfolder's (with its own subfolders) are the program test_<name>_<subfolder>; a
#     subfolder that holds no *_test.cpp itself is split the same way, so
#     tests/battlefield/game/map is test_battlefield_game_map;
#   - the target tests_<name> builds all of them.
# Every test case runs in its own process and carries the labels <name> and LABELS.
function(vandrel_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS;LABELS;EXCLUDE" ${ARGN})
    set(root "${CMAKE_CURRENT_SOURCE_DIR}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp")
    foreach(folder ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${root}/${folder}/")
    endforeach()
    set(tests ${sources})
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
    set(fixtures ${sources})
    list(FILTER fixtures EXCLUDE REGEX "_test\\.cpp$")

    add_library(test_${name} INTERFACE)
    target_link_libraries(test_${name} INTERFACE vandrel_test_support ${ARG_DEPS} GTest::gmock)
    set(shared test_${name})
    if(fixtures)
        add_library(test_${name}_fixtures STATIC ${fixtures})
        target_link_libraries(test_${name}_fixtures PUBLIC test_${name})
        set(shared test_${name}_fixtures)
    endif()

    # Each test file goes to the program of the shallowest folder under root that holds a
    # test file itself; the files right under root go to <name>_top.
    set(programs)
    foreach(test ${tests})
        file(RELATIVE_PATH path "${root}" "${test}")
        string(REPLACE "/" ";" parts "${path}")
        list(LENGTH parts depth)
        set(program ${name}_top)
        if(depth GREATER 1)
            set(folder "")
            math(EXPR last "${depth} - 2")
            foreach(i RANGE ${last})
                list(GET parts ${i} part)
                string(APPEND folder "/${part}")
                file(GLOB own "${root}${folder}/*_test.cpp")
                if(own OR i EQUAL last)
                    break()
                endif()
            endforeach()
            string(SUBSTRING "${folder}" 1 -1 folder)
            string(REPLACE "/" "_" folder "${folder}")
            set(program ${name}_${folder})
        endif()
        list(APPEND programs ${program})
        list(APPEND sources_${program} "${test}")
    endforeach()
    list(REMOVE_DUPLICATES programs)

    # Position-dependent where the toolchain allows it (VANDREL_HAS_NO_PIE, above).
    set(labels ${name} ${ARG_LABELS})
    foreach(program ${programs})
        add_executable(test_${program} ${sources_${program}})
        target_link_libraries(test_${program} PRIVATE ${shared})
        if(VANDREL_HAS_NO_PIE)
            target_link_options(test_${program} PRIVATE -no-pie)
        endif()
        gtest_discover_tests(test_${program}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS "${labels}")
    endforeach()
    list(TRANSFORM programs PREPEND test_)
    add_custom_target(tests_${name} DEPENDS ${programs})
endfunction()

# vandrel_resources_beside(<target>): the program finds the packaged resources relative to
# its own executable, never through the build tree's absolute path: installed, the
# resources folder under the data folder of the prefix (VANDREL_INSTALLED_RESOURCES); in the
# build tree, the folder the build lays out (VANDREL_BUILT_RESOURCES).
function(vandrel_resources_beside target)
    file(RELATIVE_PATH installed "${CMAKE_INSTALL_FULL_BINDIR}"
         "${CMAKE_INSTALL_FULL_DATADIR}/vandrel/resources")
    file(RELATIVE_PATH built "${CMAKE_CURRENT_BINARY_DIR}" "${VANDREL_RESOURCES_DIR}")
    target_compile_definitions(${target} PRIVATE
        VANDREL_INSTALLED_RESOURCES="${installed}" VANDREL_BUILT_RESOURCES="${built}")
endfunction()
