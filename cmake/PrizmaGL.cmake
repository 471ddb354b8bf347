# "Some OpenGL": the libraries that call OpenGL link prizma_gl and leave the choice of the real implementation
# to each executable, through the executable's PRIZMA_GL property:
#   display  (the default) libGLU, libGL and GLX: the viewer and everything that opens a window;
#   headless               OSMesa, then libGLU: tests, benchmarks and tools without a display.
# OSMesa must come before libGLU (which pulls in libGL), or every GL call goes to the display library's
# dispatcher and silently does nothing. Because the libraries come before prizma_gl on every link line, their
# GL calls are resolved whatever the build type or the linker's --as-needed.
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_path(OSMESA_INCLUDE_DIR GL/osmesa.h)
find_library(OSMESA_LIBRARY OSMesa)
find_library(GLU_LIBRARY GLU)
if(NOT OSMESA_INCLUDE_DIR OR NOT OSMESA_LIBRARY OR NOT GLU_LIBRARY)
    message(FATAL_ERROR "OSMesa or GLU not found: run scripts/setup")
endif()

set(prizma_gl_headless "$<STREQUAL:$<TARGET_PROPERTY:PRIZMA_GL>,headless>")
add_library(prizma_gl INTERFACE)
target_include_directories(prizma_gl INTERFACE ${OPENGL_INCLUDE_DIR})
target_link_libraries(prizma_gl INTERFACE
    "$<${prizma_gl_headless}:${OSMESA_LIBRARY};${GLU_LIBRARY}>"
    "$<$<NOT:${prizma_gl_headless}>:${GLU_LIBRARY};OpenGL::GL;OpenGL::GLX>")

# prizma_use_headless_gl(<target>): the executable gets OSMesa (and GL/osmesa.h) instead of the display's GL.
function(prizma_use_headless_gl target)
    set_target_properties(${target} PROPERTIES PRIZMA_GL headless)
    target_include_directories(${target} PRIVATE ${OSMESA_INCLUDE_DIR})
    target_link_libraries(${target} PRIVATE prizma_gl)
endfunction()
