# Fills BUILT/site with the page, the linked game, ICON and FONT_LICENCE.

set(page ${CMAKE_CURRENT_LIST_DIR})
set(site ${BUILT}/site)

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

configure_file(${page}/index.html ${site}/index.html @ONLY)
configure_file(${page}/loader.js ${site}/loader.js @ONLY)
configure_file(${page}/manifest.json ${site}/manifest.json COPYONLY)
configure_file(${ICON} ${site}/icon.png COPYONLY)
if(FONT_LICENCE)
    configure_file(${FONT_LICENCE} ${site}/Quicksand-licence.txt COPYONLY)
endif()
