# The game looks for its content in ../share/nocturo.
set(baked "${PROJECT_BINARY_DIR}/content")
install(TARGETS nocturo DESTINATION bin)
install(DIRECTORY "${baked}/" DESTINATION share/nocturo PATTERN ".*" EXCLUDE)
install(FILES packaging/nocturo.desktop DESTINATION share/applications)
install(FILES "${baked}/pictures/app_icon.png" DESTINATION share/pixmaps RENAME nocturo.png)
