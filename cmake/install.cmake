# What `cmake --install` puts in place. The program looks for its content at ../share/zorpa/pack,
# so the installed tree can be moved as a whole.

install(TARGETS zorpa DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/pack DESTINATION share/zorpa
        REGEX "/pack/(test|Storage/fixtures)$" EXCLUDE)
install(FILES packaging/zorpa.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry gives the program's whole path, as the prefix may not be on the desktop's PATH. That is
# known only when installing, because --prefix may change it.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/zorpa.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/zorpa.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/zorpa.desktop DESTINATION share/applications)
