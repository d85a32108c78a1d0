# Every target takes the sources of its own folder, so adding a file needs no edit of a build file.

function(trunel_add_subdirectories root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/${folder}/CMakeLists.txt)
            add_subdirectory(${root}/${folder})
        endif()
    endforeach()
endfunction()

# The files of one folder are compiled together, which makes a cold build several times faster. The price:
# names in anonymous namespaces must be unique within a folder.
function(trunel_add_sources target unity)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources main.cpp)
    # A subfolder with a build file of its own is another target's.
    file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(nested_list IN LISTS nested)
        get_filename_component(folder ${nested_list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    if(unity AND TRUNEL_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
        foreach(source IN LISTS sources)
            get_filename_component(folder ${target}/${source} DIRECTORY)
            string(REPLACE / _ group ${folder})
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
    endif()
endfunction()

# trunel_library(<name> [NO_UNITY] [PUBLIC <library>...] [PRIVATE <library>...]) makes trunel_<name>.
function(trunel_library name)
    cmake_parse_arguments(arg "NO_UNITY" "" "PUBLIC;PRIVATE" ${ARGN})
    add_library(trunel_${name} STATIC)
    if(arg_NO_UNITY)
        trunel_add_sources(trunel_${name} OFF)
    else()
        trunel_add_sources(trunel_${name} ON)
    endif()
    target_include_directories(trunel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(trunel_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# The support of a test or benchmark stands on no more than the layer it tests.
function(trunel_test_support_of variable)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/platform/base$")
        set(${variable} trunel_test_base PARENT_SCOPE)
    elseif(CMAKE_CURRENT_SOURCE_DIR MATCHES "/platform(/|$)")
        set(${variable} trunel_test_platform PARENT_SCOPE)
    else()
        set(${variable} trunel_test_support PARENT_SCOPE)
    endif()
endfunction()

# trunel_tests(<name> <library>...) makes the program test_<name> of this folder's tests.
function(trunel_tests name)
    add_executable(test_${name})
    trunel_add_sources(test_${name} ON)
    trunel_test_support_of(support)
    target_link_libraries(test_${name} PRIVATE ${support} GTest::gmock_main ${ARGN})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    # The list is written when the program is linked. Written when ctest starts, it would be written by two runs of
    # the suite at once after a build, and each could read the other's half-written list.
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 180)
endfunction()

# trunel_bench(<name> <library>...) makes the program bench_<name> of this folder's benchmarks.
function(trunel_bench name)
    add_executable(bench_${name})
    trunel_add_sources(bench_${name} ON)
    trunel_test_support_of(support)
    target_link_libraries(bench_${name} PRIVATE trunel_bench_support ${support} ${ARGN})
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/bin)
    # What a benchmark counts is the same on any machine, so the tests hold it to its target.
    add_test(NAME bench.${name} COMMAND bench_${name} --counts)
    set_tests_properties(bench.${name} PROPERTIES TIMEOUT 180)
endfunction()

# trunel_name_program(<test> <macro> <program>) gives the test the path of a program to start, as a macro. When
# cross-compiling that is a script that starts it in the emulator, since the host cannot run it directly.
function(trunel_name_program test macro program)
    set(path $<TARGET_FILE:${program}>)
    if(CMAKE_CROSSCOMPILING)
        list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${program}.sh)
        file(GENERATE OUTPUT ${script} CONTENT "#!/bin/sh\nexec ${emulator} ${path} \"$@\"\n"
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
        set(path ${script})
    endif()
    add_dependencies(${test} ${program})
    target_compile_definitions(${test} PRIVATE ${macro}="${path}")
endfunction()
