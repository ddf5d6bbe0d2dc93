find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(Webp REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(Bake REQUIRED IMPORTED_TARGET librsvg-2.0 cairo sndfile)
find_package(CURL 7.87 REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

# The fonts of text fields travel with the app.
foreach(font truetype/quicksand/Quicksand-Bold.ttf truetype/vollkorn/Vollkorn-Bold.ttf
             opentype/comic-neue/ComicNeue-Bold.otf)
  file(COPY /usr/share/fonts/${font} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
endforeach()
