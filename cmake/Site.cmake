# The static site of a browser's build: the page, the app, and the desktop build's movies and fonts.
set(HOST_BIN ${PROJECT_SOURCE_DIR}/build/bin CACHE PATH "The desktop build's programs, movies and fonts")
set(SITE ${PROJECT_BINARY_DIR}/site CACHE PATH "Where the site is made")

set(page ${PROJECT_SOURCE_DIR}/src/platform/web/page)
set_target_properties(tendoors PROPERTIES SUFFIX .js)
target_link_options(tendoors PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency -sEXIT_RUNTIME=0)

list(LENGTH GAMES game_count)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -DGAME_COUNT=${game_count} -DHOST_BIN=${HOST_BIN} -DAPP=$<TARGET_FILE_DIR:tendoors> -DPAGE=${page}
          -DSITE=${SITE} -P ${PROJECT_SOURCE_DIR}/cmake/AssembleSite.cmake
  DEPENDS tendoors ${page}/index.html ${page}/app.js ${page}/sw.js ${page}/manifest.webmanifest
  COMMENT "Making the site in ${SITE}"
  VERBATIM)
