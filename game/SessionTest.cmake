# cmake -DVESKO=<exe> -DDATA=<data folder> [-DSPEED=<game seconds per frame x 30>] -P SessionTest.cmake
# One whole session of the program as it ships, played by itself: the first start with
# its daily reward, two games each followed by the continue button and its ad, a third
# game left half-way through the quit question (a loss at its stake), the program ended
# at home; then a second start that offers no game to continue and no second reward.
if(NOT SPEED)
  set(SPEED 1)
endif()
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

function(run_session games out)
  execute_process(COMMAND ${VESKO} --autoplay ${games} --speed ${SPEED} RESULT_VARIABLE rc OUTPUT_VARIABLE lines
                  ERROR_VARIABLE err TIMEOUT 1500)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--autoplay ${games}: status ${rc}\n${lines}\n${err}")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

run_session(2 first)
foreach(step "autoplay: reward" "autoplay: betting" "autoplay: game over 1 .*autoplay: game over 2 "
        "autoplay: leaving " "autoplay: done")
  if(NOT first MATCHES "${step}")
    message(FATAL_ERROR "the first start did not reach '${step}':\n${first}")
  endif()
endforeach()
if(first MATCHES "done saved")
  message(FATAL_ERROR "a game given up through the quit question is still offered:\n${first}")
endif()

run_session(0 second)
if(second MATCHES "resumed")
  message(FATAL_ERROR "the second start continued a game that was given up:\n${second}")
endif()
if(second MATCHES "autoplay: reward")
  message(FATAL_ERROR "the daily reward came twice:\n${second}")
endif()
message(STATUS "the game given up stayed given up")
