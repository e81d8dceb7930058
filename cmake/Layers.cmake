# The game's layers, held by the build. This table is the one picture of
# them: each row is a library of the game (kolvana_<name>), the folders under
# game/ that are its own, and the layers it builds on. A layer builds only on
# rows above it, so nothing includes upwards and nothing goes round in a
# circle. kolvana_layer() makes each library's include scope and links from
# its row; kolvana_check_layers() refuses a link between layers that the
# table does not name and an include path into the source tree; and a compile
# probe per layer (tests/layers) shows that a header of a layer not below it
# does not compile.
#
#   name       | its folders                            | builds on
set(KOLVANA_LAYERS
  "core        | core                                   |"
  "score       | score                                  |"
  "routes      | routes                                 | core"
  "ride        | ride                                   | routes score"
  "passengers  | passengers                             | routes score"
  "walk        | walk                                   | core"
  "career      | career                                 | routes passengers"
  "journal     | journal                                | routes career"
  "sound       | sound                                  | core"
  "sound_open  | sound/audio                            | sound"
  "sound_audio | sound/audio                            | sound sound_open"
  "play        | play                                   | routes ride passengers walk career"
  "listeners   | listeners                              | play journal sound"
  "forms       | windows/forms                          | core"
  "art         | assets                                 |"
  "sound_ui    | windows/sound                          | sound forms"
  "ui          | windows/main windows/message windows/card windows/new_ride windows/timetable windows/settings
                 windows/timers windows/coach windows/ticket windows/sale windows/score windows/journal windows/keys
                 windows/career
                                                        | play listeners forms art"
  "preferences | app                                    | play sound"
  "runtime     | app                                    | core"
)

set(KOLVANA_GAME_DIR ${PROJECT_SOURCE_DIR}/game)

# Reads the table into KOLVANA_LAYER_NAMES, KOLVANA_LAYER_<name>_FOLDERS,
# KOLVANA_LAYER_<name>_USES and KOLVANA_LAYER_<name>_BELOW (every layer under
# it, however far down).
set(KOLVANA_LAYER_NAMES)
foreach(row IN LISTS KOLVANA_LAYERS)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 folders)
  list(GET row 2 uses)
  string(STRIP "${name}" name)
  separate_arguments(folders UNIX_COMMAND "${folders}")
  separate_arguments(uses UNIX_COMMAND "${uses}")
  set(below)
  foreach(use IN LISTS uses)
    if(NOT use IN_LIST KOLVANA_LAYER_NAMES)
      message(FATAL_ERROR "Layer ${name} builds on ${use}, which is not a row above it")
    endif()
    list(APPEND below ${use} ${KOLVANA_LAYER_${use}_BELOW})
  endforeach()
  list(REMOVE_DUPLICATES below)
  list(APPEND KOLVANA_LAYER_NAMES ${name})
  set(KOLVANA_LAYER_${name}_FOLDERS ${folders})
  set(KOLVANA_LAYER_${name}_USES ${uses})
  set(KOLVANA_LAYER_${name}_BELOW ${below})
endforeach()

# Gives the library kolvana_<name> its row's include scope and links.
#   kolvana_layer(NAME [HEADERS a.h b.h ...])
# HEADERS, where a layer shares a folder with another, names the headers
# that are its own.
function(kolvana_layer name)
  cmake_parse_arguments(LAYER "" "" "HEADERS" ${ARGN})
  if(NOT name IN_LIST KOLVANA_LAYER_NAMES)
    message(FATAL_ERROR "kolvana_${name} is not a row of the layers' table (cmake/Layers.cmake)")
  endif()
  set(target kolvana_${name})
  kolvana_include_scope(${target} BASE ${KOLVANA_GAME_DIR} FOLDERS ${KOLVANA_LAYER_${name}_FOLDERS}
                        HEADERS ${LAYER_HEADERS})
  set_property(GLOBAL PROPERTY KOLVANA_LAYER_${name}_HEADERS ${LAYER_HEADERS})
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  foreach(use IN LISTS KOLVANA_LAYER_${name}_USES)
    target_link_libraries(${target} ${scope} kolvana_${use})
  endforeach()
endfunction()

# After every library is declared: each layer exists, links no other layer
# than its row names, and has no include path into the source tree.
function(kolvana_check_layers)
  set(layer_targets)
  foreach(name IN LISTS KOLVANA_LAYER_NAMES)
    list(APPEND layer_targets kolvana_${name})
  endforeach()
  foreach(name IN LISTS KOLVANA_LAYER_NAMES)
    set(target kolvana_${name})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "The layers' table names ${name}, but no library ${target} is declared")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link IN_LIST layer_targets)
        string(REGEX REPLACE "^kolvana_" "" used "${link}")
        if(NOT used IN_LIST KOLVANA_LAYER_${name}_USES)
          message(FATAL_ERROR "${target} links ${link}, which its row of cmake/Layers.cmake does not name")
        endif()
      endif()
    endforeach()
    get_target_property(paths ${target} INCLUDE_DIRECTORIES)
    get_target_property(interface_paths ${target} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(path IN LISTS paths interface_paths)
      if(path MATCHES "^${PROJECT_SOURCE_DIR}(/|$)" AND NOT path MATCHES "^${PROJECT_BINARY_DIR}/")
        message(FATAL_ERROR "${target} has the source folder ${path} on its include path: "
                            "a layer sees only its include scope")
      endif()
    endforeach()
  endforeach()
endfunction()

# The headers of a layer, as "folder/name.h", into VAR.
function(kolvana_layer_headers name var)
  get_property(only GLOBAL PROPERTY KOLVANA_LAYER_${name}_HEADERS)
  set(found)
  foreach(folder IN LISTS KOLVANA_LAYER_${name}_FOLDERS)
    file(GLOB headers RELATIVE ${KOLVANA_GAME_DIR} ${KOLVANA_GAME_DIR}/${folder}/*.h)
    list(SORT headers)
    foreach(header IN LISTS headers)
      get_filename_component(file ${header} NAME)
      if(NOT only OR file IN_LIST only)
        list(APPEND found ${header})
      endif()
    endforeach()
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
