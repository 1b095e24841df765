# Shared compile options and the helpers that make one static library per
# subsystem folder and one test program per test folder.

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

# vandrel_tests(<name> [DEPS <targets>...] [EXCLUDE <subfolders>...])
# Builds tests/<name>/**/*.cpp into test_<name>, leaving out the subfolders named (test
# programs of their own); every test case runs in its own process.
function(vandrel_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS;LABELS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    foreach(folder ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE vandrel_test_support ${ARG_DEPS} GTest::gmock)
    set(labels ${name} ${ARG_LABELS})
    gtest_discover_tests(test_${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${labels}")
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
