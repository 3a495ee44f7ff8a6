# A folder is a target: its sources are whatever it holds.

# mv_library(<name> [PUBLIC <target>...] [PRIVATE <target>...]): the sources in and below this folder.
function(mv_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# mv_add_subdirectories([<folder>...]): those of the named folders, or of all here, that are targets.
function(mv_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  list(TRANSFORM lists REPLACE "/CMakeLists.txt" "" OUTPUT_VARIABLE present)
  set(wanted ${ARGN})
  if(NOT wanted)
    set(wanted ${present})
  endif()
  foreach(folder IN LISTS wanted)
    if(folder IN_LIST present)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
