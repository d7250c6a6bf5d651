# Assembles the shippable folder: the stripped game with an `assets` folder beside it, which
# holds the assets in shipping form (JSON compact, SVG minified) and the generated sounds.
#
#   cmake -DGAME=... -DSTRIP=... -DPACKTOOL=... -DASSETS=... -DGENERATED=... -DOUT=...
#         [-DARCHIVE=file.tar.xz] -P Package.cmake
#
# With ARCHIVE it also writes the folder as tar+xz and prints the size of each piece.

foreach(var GAME STRIP PACKTOOL ASSETS GENERATED OUT)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "Package.cmake: ${var} is not given")
  endif()
endforeach()
foreach(path GAME PACKTOOL)
  if(NOT EXISTS "${${path}}")
    message(FATAL_ERROR "Package.cmake: ${path} ${${path}} does not exist")
  endif()
endforeach()
foreach(dir ASSETS GENERATED)
  if(NOT IS_DIRECTORY "${${dir}}")
    message(FATAL_ERROR "Package.cmake: ${dir} ${${dir}} is not a folder")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "Package.cmake: ${command} failed (${code}):\n${out}${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
get_filename_component(game_name "${GAME}" NAME)
run("${STRIP}" --strip-all -o "${OUT}/${game_name}" "${GAME}")
# The sounds go into assets/ with the rest: the game looks there first for every asset.
run("${PACKTOOL}" "${OUT}/assets" "${ASSETS}" "${GENERATED}")

if(NOT ARCHIVE)
  return()
endif()

# Sizes in bytes: the binary, each folder of assets, the whole, and the archive.
function(folder_bytes dir result)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${dir}/*")
  set(total 0)
  foreach(f IN LISTS files)
    file(SIZE "${f}" size)
    math(EXPR total "${total} + ${size}")
  endforeach()
  set(${result} ${total} PARENT_SCOPE)
endfunction()

file(SIZE "${OUT}/${game_name}" game_bytes)
set(lines "  ${game_name} (stripped): ${game_bytes}")
file(GLOB pieces RELATIVE "${OUT}/assets" "${OUT}/assets/*")
list(SORT pieces)
foreach(piece IN LISTS pieces)
  if(IS_DIRECTORY "${OUT}/assets/${piece}")
    folder_bytes("${OUT}/assets/${piece}" bytes)
  else()
    file(SIZE "${OUT}/assets/${piece}" bytes)
  endif()
  list(APPEND lines "  assets/${piece}: ${bytes}")
endforeach()
folder_bytes("${OUT}" total)

get_filename_component(parent "${OUT}" DIRECTORY)
get_filename_component(folder "${OUT}" NAME)
file(REMOVE "${ARCHIVE}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cJf "${ARCHIVE}" --format=gnutar "--mtime=2000-01-01 00:00:00 UTC" "${folder}"
                WORKING_DIRECTORY "${parent}" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "Package.cmake: ${ARCHIVE} could not be written: ${err}")
endif()
file(SIZE "${ARCHIVE}" archive_bytes)

list(JOIN lines "\n" table)
message("Package ${OUT}:\n${table}\n  total: ${total} bytes uncompressed, ${archive_bytes} bytes as tar+xz (${ARCHIVE})")
