# Fills BUILT/site with the page, the linked game, ICON, FONT_LICENCE and the LATE_FILES of GENERATED, which are
# paths with commas between them; each of those lies in the site by its own name.

set(page ${CMAKE_CURRENT_LIST_DIR})
set(site ${BUILT}/site)
# Made anew each time, so that no file of an earlier build is served with this one.
file(REMOVE_RECURSE ${site})

# The loader needs the size for its progress bar, and a version so that a browser never mixes two builds.
set(DOWNLOAD_BYTES 0)
foreach(name hearthline.wasm hearthline.data)
    file(SIZE ${BUILT}/${name} size)
    math(EXPR DOWNLOAD_BYTES "${DOWNLOAD_BYTES} + ${size}")
endforeach()
foreach(name hearthline.wasm hearthline.data hearthline.js)
    file(SHA1 ${BUILT}/${name} hash)
    string(SHA1 VERSION "${VERSION}${hash}")
    configure_file(${BUILT}/${name} ${site}/${name} COPYONLY)
endforeach()

string(REPLACE , ";" late_files "${LATE_FILES}")
set(late_names)
foreach(path ${late_files})
    cmake_path(GET path FILENAME name)
    list(FIND late_names ${name} earlier)
    if(earlier GREATER -1)
        message(FATAL_ERROR "Two files that come late are called ${name}, and the site holds them by that name")
    endif()
    list(APPEND late_names ${name})
    file(SHA1 ${GENERATED}/${path} hash)
    string(SHA1 VERSION "${VERSION}${hash}")
    configure_file(${GENERATED}/${path} ${site}/${name} COPYONLY)
endforeach()

configure_file(${page}/index.html ${site}/index.html @ONLY)
configure_file(${page}/loader.js ${site}/loader.js @ONLY)
configure_file(${page}/manifest.json ${site}/manifest.json COPYONLY)
configure_file(${ICON} ${site}/icon.png COPYONLY)
if(FONT_LICENCE)
    configure_file(${FONT_LICENCE} ${site}/Quicksand-licence.txt COPYONLY)
endif()
