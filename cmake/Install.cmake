# An installed game finds its assets in ../share/hearthline, wherever the prefix is moved to.

install(TARGETS hearthline DESTINATION bin)
install(DIRECTORY assets/ ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/hearthline
    PATTERN Sprites EXCLUDE PATTERN *.svg EXCLUDE PATTERN *.notes EXCLUDE PATTERN *.md EXCLUDE)
install(FILES packaging/hearthline.desktop DESTINATION share/applications)
install(FILES assets/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hearthline.svg)
if(FONT_LICENCE)
    install(FILES ${FONT_LICENCE} DESTINATION share/doc/hearthline RENAME Quicksand-licence.txt)
else()
    message(WARNING "The Quicksand font's licence was not found; set FONT_LICENCE before installing")
endif()
