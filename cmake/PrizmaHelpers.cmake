# Shared helpers for the folders' CMakeLists.txt files.

# prizma_add_test(<name> SOURCES <files...> LIBS <libs...> [LABELS <labels...>])
# A GoogleTest executable registered with CTest. Tests run without a display, so they get headless GL
# (PrizmaGL.cmake); a test needs an OSMesa context (tests/gl/support) only when it draws.
function(prizma_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    prizma_use_headless_gl(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        ENVIRONMENT "PRIZMA_SOURCE_DIR=${PROJECT_SOURCE_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
        LABELS "${T_LABELS}")
endfunction()

# prizma_add_library(<name> <sources...>): a static library of one folder, with the project root as include root.
function(prizma_add_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# prizma_add_display_test(<name> COMMAND <command...> [TIMEOUT <seconds>] [SCREEN <WxHxDepth>])
# A test that needs a real display: the command runs under xvfb-run, one display test at a time, with the
# leak suppressions for the system's graphics libraries.
# The screen is 1280x1024x24 unless SCREEN says otherwise.
function(prizma_add_display_test name)
    cmake_parse_arguments(T "" "TIMEOUT;SCREEN" "COMMAND" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    if(NOT T_SCREEN)
        set(T_SCREEN 1280x1024x24)
    endif()
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 ${T_SCREEN}" ${T_COMMAND})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
        LABELS e2e RESOURCE_LOCK xvfb TIMEOUT ${T_TIMEOUT})
endfunction()
