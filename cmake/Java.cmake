# The JDK is the build machine's own, also when cross-compiling: class files and jni.h are the same for every 64-bit
# Linux, and nothing links against the JVM.
find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} javac_file)
get_filename_component(TRUNEL_JDK ${javac_file}/../.. ABSOLUTE)

set(TRUNEL_JAR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/trunel.jar)

# TSan cannot follow what a JVM does, and the arm64 libraries that a cross build runs on include none.
if(CMAKE_CROSSCOMPILING OR TRUNEL_SANITIZE MATCHES thread)
    set(TRUNEL_TEST_JVM OFF)
else()
    set(TRUNEL_TEST_JVM ON)
endif()

# trunel_jar(<target> <jar> [<jar that it uses>]) compiles the Java sources below this folder.
function(trunel_jar target jar)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/classes)
    get_filename_component(folder ${jar} DIRECTORY)
    add_custom_command(OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${classes} ${folder}
        COMMAND ${JAVAC} --release 8 -encoding UTF-8 -Xlint:all,-options -Werror -cp ${classes}:${ARGN} -d ${classes}
            ${sources}
        COMMAND ${TRUNEL_JDK}/bin/jar --create --file ${jar} -C ${classes} .
        DEPENDS ${sources} ${ARGN}
        COMMENT "Compiling ${target}")
    add_custom_target(${target} ALL DEPENDS ${jar})
endfunction()
