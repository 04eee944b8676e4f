# What the web toolchain needs beyond Compiler.cmake.

# Its library has only the experimental coroutines, which its compiler already frowns upon.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# The system's include folder holds the desktop's C library too, so only the header-only libraries are linked in.
set(libraries ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${libraries})
foreach(library fmt glm nlohmann stb)
    find_path(${library}_PARENT ${library} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
        REQUIRED)
    file(CREATE_LINK ${${library}_PARENT}/${library} ${libraries}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${libraries})

add_library(fmt::fmt INTERFACE IMPORTED)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
