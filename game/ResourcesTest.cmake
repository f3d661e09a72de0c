# cmake -DVESKO=<exe> -DRESOURCES=<built resources> -DWORK=<scratch folder> -P ResourcesTest.cmake
# The program started over damaged resource folders: each must stop at start-up with
# one line that says what is missing (or damaged), where, and how to mend it, and a
# non-zero status; none may go on to a black window.
function(make_copy name)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${WORK})
  # A tree of links to the built files: cheap, and each case removes only its own.
  execute_process(COMMAND cp -rs ${RESOURCES} ${dir} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot copy ${RESOURCES}")
  endif()
endfunction()

function(expect_refusal name pattern)
  set(ENV{VESKO_RESOURCES_DIR} ${WORK}/${name})
  execute_process(COMMAND ${VESKO} --screenshot ${WORK}/${name}.png RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the program started (status 0)\n${out}${err}")
  endif()
  string(REGEX MATCH "vesko: Vesko cannot start: [^\n]*" line "${err}")
  if(NOT line)
    message(FATAL_ERROR "${name}: no start-up message on stderr\n${err}")
  endif()
  if(NOT line MATCHES "${pattern}" OR NOT line MATCHES "reinstall Vesko")
    message(FATAL_ERROR "${name}: the message does not name '${pattern}' and the mend: ${line}")
  endif()
  message(STATUS "${name}: status ${rc}: ${line}")
endfunction()

set(scenes Resources-gen/scenes)

make_copy(missing-home-scene)
file(REMOVE ${WORK}/missing-home-scene/${scenes}/home-scene/HomeScene.json)
expect_refusal(missing-home-scene "home-scene/HomeScene.json is missing from ${WORK}/missing-home-scene")

make_copy(malformed-home-scene)
file(REMOVE ${WORK}/malformed-home-scene/${scenes}/home-scene/HomeScene.json)
file(WRITE ${WORK}/malformed-home-scene/${scenes}/home-scene/HomeScene.json "{\"version\": 1, \"root\": [")
expect_refusal(malformed-home-scene "HomeScene.json is damaged")

file(REMOVE_RECURSE ${WORK}/empty-folder)
file(MAKE_DIRECTORY ${WORK}/empty-folder)
expect_refusal(empty-folder "resources .* is missing from ${WORK}/empty-folder")

make_copy(missing-fonts)
file(GLOB fonts ${WORK}/missing-fonts/Resources-gen/fonts/*)
file(REMOVE ${fonts})
expect_refusal(missing-fonts "the font DejaVuSans.ttf is missing")

make_copy(missing-string-table)
file(REMOVE ${WORK}/missing-string-table/Resources-gen/configs/en.lproj/strings.plist)
expect_refusal(missing-string-table "configs/en.lproj/strings.plist is missing")
