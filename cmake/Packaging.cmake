# The app finds its movies and fonts beside itself, so all of it lives in one folder.
set(home lib/tendoors)
set(built ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
install(TARGETS tendoors DESTINATION ${home})
install(DIRECTORY ${built}/ DESTINATION ${home}
        FILES_MATCHING PATTERN *.movie PATTERN *.ttf PATTERN *.otf PATTERN icon.png)
file(CREATE_LINK ../${home}/tendoors ${PROJECT_BINARY_DIR}/tendoors.link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/tendoors.link DESTINATION bin RENAME tendoors)

install(FILES packaging/tendoors.desktop DESTINATION share/applications)
install(FILES art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tendoors.svg)
install(FILES ${built}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tendoors.png)
foreach(fonts fonts-quicksand fonts-vollkorn fonts-comic-neue)
  install(FILES /usr/share/doc/${fonts}/copyright DESTINATION share/doc/tendoors
          RENAME copyright.${fonts} OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tendoors)
set(CPACK_PACKAGE_CONTACT "The Ten Doors developers <developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION "Search rooms, use what you find and open locks, to find the way out.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
