# tidy_library(name dir... [EXCLUDE file...]): an object library of every .cpp in the folders.
# Object libraries keep every unit, so components that register themselves by name are
# never dropped by the linker; tidy_link_layers() links them all into a program.
# Sources are globbed so a new unit needs no edit here; a folder with no unit yet still
# gives a library, so the layers can be linked before they are written.
function(tidy_library name)
  cmake_parse_arguments(TL "" "" "EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir ${TL_UNPARSED_ARGUMENTS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex ${TL_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(NOT sources)
    set(placeholder ${CMAKE_BINARY_DIR}/generated/${name}_none.cpp)
    file(WRITE ${placeholder} "// ${name} has no units yet\n")
    set(sources ${placeholder})
  endif()
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${TIDY_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

function(tidy_link_layers target)
  target_link_libraries(${target} PRIVATE tidy_engine tidy_sdk tidy_game tidy_sdl tidy_app_lib)
endfunction()
