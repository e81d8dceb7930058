# The size the player chose ("Velikost") is the size the game starts at:
# each case stores a value in the preferences (or chooses one in a first
# run), starts the game and measures its screenshot, 792 x 581 at 100 %.
# A value the game does not take is ignored, and QT_SCALE_FACTOR from the
# environment wins over the stored one. Takes PROGRAM and WORK (a folder).

function(png_size file out)
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

# Starts the game with a folder of its own whose preferences hold STORED
# ("" for none), once in script mode (its settings in --data-dir) and once
# as the player starts it (the settings in XDG_CONFIG_HOME), and checks
# the screenshots are SIZE.
function(check what stored environment size)
  set(home ${WORK}/${what})
  file(REMOVE_RECURSE ${home})
  file(MAKE_DIRECTORY ${home}/Kolvana)
  if(NOT stored STREQUAL "")
    file(WRITE ${home}/Kolvana/Kolvana03.conf "[window]\nsize=${stored}\n")
  endif()
  file(WRITE ${home}/shot.scn "screenshot Form1 ${home}/scripted.png\n")
  set(ENV{XDG_CONFIG_HOME} ${home})
  if(environment STREQUAL "")
    unset(ENV{QT_SCALE_FACTOR})
  else()
    set(ENV{QT_SCALE_FACTOR} ${environment})
  endif()
  execute_process(COMMAND ${PROGRAM} --script ${home}/shot.scn --data-dir ${home} RESULT_VARIABLE failed)
  execute_process(COMMAND ${PROGRAM} --screenshot ${home}/started.png --data-dir ${home} RESULT_VARIABLE failed2)
  foreach(shot scripted started)
    if(NOT EXISTS ${home}/${shot}.png)
      message(SEND_ERROR "${what}: no ${shot} screenshot")
      continue()
    endif()
    png_size(${home}/${shot}.png found)
    if(NOT found STREQUAL size)
      message(SEND_ERROR "${what}: the ${shot} screenshot is ${found}, expected ${size}")
    endif()
  endforeach()
endfunction()

check(nothing_stored "" "" 792x581)
check(stored_125 125 "" 990x726)
check(stored_150 150 "" 1188x872)
check(stored_200 200 "" 1584x1162)
check(between_steps 175 "" 792x581)
check(not_a_number big "" 792x581)
check(environment_wins 200 1 792x581)

# Chosen in the game, kept, and the game's size at the next start: the
# first run says the choice comes at the next start.
set(home ${WORK}/chosen_in_game)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
unset(ENV{QT_SCALE_FACTOR})
file(WRITE ${home}/choose.scn "click Nastavení\nclick Velikost125\nexpect Velikost125 checked true\n"
           "expect VelikostPoznámka text Po novém spuštění.\n")
execute_process(COMMAND ${PROGRAM} --script ${home}/choose.scn --data-dir ${home} OUTPUT_VARIABLE said)
if(NOT said MATCHES "2 passed, 0 failed")
  message(SEND_ERROR "choosing a size: ${said}")
endif()
file(WRITE ${home}/next.scn "click Nastavení\nexpect Velikost125 checked true\nexpect VelikostPoznámka text \"\"\n"
           "screenshot Form1 ${home}/next.png\n")
execute_process(COMMAND ${PROGRAM} --script ${home}/next.scn --data-dir ${home} OUTPUT_VARIABLE said)
if(NOT said MATCHES "2 passed, 0 failed")
  message(SEND_ERROR "the next start: ${said}")
endif()
png_size(${home}/next.png found)
if(NOT found STREQUAL 990x726)
  message(SEND_ERROR "the next start is ${found}, expected 990x726")
endif()
