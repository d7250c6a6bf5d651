# The libraries of an Android build, from their source trees (there are no Debian packages on a
# phone). android/app/build.gradle passes the folders; the README says which versions.
# Gives the same names the desktop build finds: PkgConfig::SDL2, nlohmann_json::nlohmann_json,
# IMGUI_LIB, IMGUI_INCLUDE and STB_LIB.

foreach(dir TIDY_SDL2_SOURCE TIDY_SDL2_IMAGE_SOURCE TIDY_SDL2_MIXER_SOURCE TIDY_SDL2_TTF_SOURCE
            TIDY_JSON_SOURCE TIDY_IMGUI_SOURCE)
  if(NOT IS_DIRECTORY "${${dir}}")
    message(FATAL_ERROR "Android build: ${dir} must name a source folder (see the README's Android build section)")
  endif()
endforeach()

add_subdirectory(${TIDY_SDL2_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2)
# SVG comes through SDL_image's own rasteriser; PNG through its bundled decoder.
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
add_subdirectory(${TIDY_SDL2_IMAGE_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2_image)
add_subdirectory(${TIDY_SDL2_MIXER_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2_mixer)
add_subdirectory(${TIDY_SDL2_TTF_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2_ttf)
# SDL_mixer is linked too, so the package carries the library the game loads when sound starts.
add_library(PkgConfig::SDL2MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2MIXER INTERFACE SDL2_mixer::SDL2_mixer)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer
                      SDL2_ttf::SDL2_ttf)

set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory(${TIDY_JSON_SOURCE} ${CMAKE_BINARY_DIR}/deps/nlohmann_json)

# ImGui as Debian ships it (1.86): the core and its SDL backend, with its own stb copies.
add_library(tidy_imgui STATIC
  ${TIDY_IMGUI_SOURCE}/imgui.cpp ${TIDY_IMGUI_SOURCE}/imgui_draw.cpp ${TIDY_IMGUI_SOURCE}/imgui_tables.cpp
  ${TIDY_IMGUI_SOURCE}/imgui_widgets.cpp ${TIDY_IMGUI_SOURCE}/backends/imgui_impl_sdl.cpp
  ${TIDY_IMGUI_SOURCE}/backends/imgui_impl_sdlrenderer.cpp)
target_include_directories(tidy_imgui PUBLIC ${TIDY_IMGUI_SOURCE})
target_link_libraries(tidy_imgui PRIVATE SDL2::SDL2)
set(IMGUI_LIB tidy_imgui)
set(IMGUI_INCLUDE ${TIDY_IMGUI_SOURCE})
set(STB_LIB "")
