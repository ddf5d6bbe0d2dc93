set(BAKE_CACHE ${PROJECT_BINARY_DIR}/baked CACHE PATH "Where rendered pictures and sounds are kept")

# Each bake uses every core, so two at a time keep the machine busy.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS baking=2)

# The app with all that it reads, and none of the tests.
add_custom_target(playable ALL)

function(add_movie target scene movie)
  set(depfile ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.movie.d)
  cmake_path(GET movie FILENAME name)
  add_custom_command(
    OUTPUT ${movie}
    # The font libraries keep their caches until the end, which the leak check takes amiss.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:bake> ${scene} --output ${movie} --cache ${BAKE_CACHE} --depfile ${depfile}
    DEPENDS bake ${scene}
    DEPFILE ${depfile}
    JOB_POOL baking
    COMMENT "Baking ${name}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${movie})
  add_dependencies(playable ${target})
endfunction()
