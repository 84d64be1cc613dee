# The program looks for its resources in ../share/mellotop, so the installed tree runs from any prefix.
install(TARGETS mellotop RUNTIME DESTINATION bin)
install(DIRECTORY ${RESOURCES}/ DESTINATION share/mellotop PATTERN ".*" EXCLUDE)
install(FILES ${RESOURCES}/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME mellotop.png)
install(FILES ${RESOURCES}/Fonts/Dosis-licence.txt ${RESOURCES}/Fonts/LeckerliOne-licence.txt
        DESTINATION share/doc/mellotop)

# Written at install time, when `--prefix` is known.
install(CODE "cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE)
              configure_file(\"${CMAKE_SOURCE_DIR}/cmake/mellotop.desktop.in\" \"${CMAKE_BINARY_DIR}/mellotop.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/mellotop.desktop DESTINATION share/applications)

if(SHARED_LAYERS)
    # The program finds its layers in the tree it was installed with, wherever that is moved.
    install(TARGETS engine qbkitlibrary game LIBRARY DESTINATION lib/mellotop)
    set_target_properties(mellotop PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/mellotop")
endif()
