# cmake -DHOST_GAME=... -DGAME=... -DEMULATOR=... -DWORK_DIR=... -P CompareRuns.cmake
#
# Plays the game with the scripted player twice for each case below, once with the build
# machine's game and once with the cross-built one under the emulator, and fails unless both
# leave the same log (wall-clock times aside), settings, analytics events (device id and wall
# clock aside), recorded pointer input and final object positions.

foreach(var HOST_GAME GAME WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "CompareRuns: ${var} is not given")
  endif()
endforeach()
if(NOT EXISTS "${HOST_GAME}")
  message(FATAL_ERROR "CompareRuns: no game for the build machine at ${HOST_GAME}; build it first "
                      "(cmake --preset default && cmake --build --preset default --target tidyhouse)")
endif()

# seed, frame size
set(cases "1 1280x720" "2 1024x768")
set(compared data/log.txt data/settings.json data/analytics.jsonl input.txt state.txt stdout.txt)

function(play dir seed size)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/data")
  # Ads close only through the player's press, so their timing is the player's.
  file(WRITE "${dir}/data/ads.json" "{\"autoClose\": 0}")
  execute_process(
    COMMAND ${ARGN} --headless --autoplay --seed ${seed} --dt 0.02 --seconds 1500 --size ${size}
            --data-dir "${dir}/data" --record "${dir}/input.txt" --dump-state "${dir}/state.txt"
    OUTPUT_FILE "${dir}/stdout.txt" ERROR_FILE "${dir}/stderr.txt" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    file(READ "${dir}/stderr.txt" err)
    message(FATAL_ERROR "CompareRuns: ${ARGN} exited with ${code}:\n${err}")
  endif()
endfunction()

# The wall clock shows in the log (times of day, dates, the start-up time) and in the analytics
# events (a time stamp and the data folder's own device id); nothing else may differ.
function(masked file out)
  file(READ "${file}" text)
  string(REGEX REPLACE "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]" "<date>" text "${text}")
  string(REGEX REPLACE "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]" "<time>" text "${text}")
  string(REGEX REPLACE "[0-9]+ ms after start" "<n> ms after start" text "${text}")
  string(REGEX REPLACE "(\"deviceUniqueIdentifier\",\"type\":\"string\",\"value\":)\"[0-9a-f]*\"" "\\1<id>" text "${text}")
  string(REGEX REPLACE "(\"timeStamp\",\"type\":\"int64\",\"value\":)[0-9]+" "\\1<stamp>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(c IN LISTS cases)
  separate_arguments(c)
  list(GET c 0 seed)
  list(GET c 1 size)
  set(here "${WORK_DIR}/seed${seed}-${size}/build-machine")
  set(there "${WORK_DIR}/seed${seed}-${size}/cross")
  play("${here}" ${seed} ${size} "${HOST_GAME}")
  play("${there}" ${seed} ${size} ${EMULATOR} "${GAME}")
  foreach(f IN LISTS compared)
    masked("${here}/${f}" a)
    masked("${there}/${f}" b)
    if(a STREQUAL "")
      list(APPEND failures "seed ${seed} at ${size}: ${f} is empty")
    elseif(NOT a STREQUAL b)
      list(APPEND failures "seed ${seed} at ${size}: ${f} differs (diff ${here}/${f} ${there}/${f})")
    endif()
  endforeach()
  file(READ "${here}/stdout.txt" summary)
  string(STRIP "${summary}" summary)
  message(STATUS "seed ${seed} at ${size}: ${summary}")
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "CompareRuns: the runs differ:\n  ${text}")
endif()
