# Fails if code outside the platform includes a library that only the platform may see. The floor of
# the browser's benchmark is a bare page of those libraries, on purpose.
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h ${SOURCE}/tools/*.cpp
     ${SOURCE}/tools/*.h ${SOURCE}/tests/*.cpp ${SOURCE}/tests/*.h ${SOURCE}/bench/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(src|tests)/platform/|^bench/floor/")
    continue()
  endif()
  file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|sqlite3|SQLiteCpp/|curl/)")
  foreach(line IN LISTS includes)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Only the platform may include SDL, SQLite or curl:${found}")
endif()
