# A browser's build links the C libraries that scripts/web-deps builds from Debian's sources into
# one prefix. emscripten's own downloads of libraries are never used.
set(WEB_PREFIX ${PROJECT_SOURCE_DIR}/build/web/deps/prefix CACHE PATH "The web build's libraries")
list(APPEND CMAKE_FIND_ROOT_PATH ${WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${WEB_PREFIX}/lib/pkgconfig:${WEB_PREFIX}/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_ttf)
pkg_check_modules(Webp REQUIRED IMPORTED_TARGET libwebp)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)

# The header-only ones.
foreach(library nlohmann_json:nlohmann/json.hpp CLI11:CLI/CLI.hpp)
  string(REPLACE ":" ";" parts ${library})
  list(GET parts 0 name)
  list(GET parts 1 header)
  find_path(${name}_INCLUDE_DIR ${header} REQUIRED)
  add_library(${name}::${name} INTERFACE IMPORTED)
  target_include_directories(${name}::${name} INTERFACE ${${name}_INCLUDE_DIR})
endforeach()

# C++ exceptions are caught, as on the desktop; and the library's gaps are filled.
add_compile_options(-fexceptions -include ${PROJECT_SOURCE_DIR}/src/platform/web/library_gaps.h)
add_link_options(-fexceptions)
