# The layers of the game hold by the build, not by habit: each library sees
# only its own headers and those of the libraries it links, so a rule that
# includes a window or the game's composition does not compile.
#
#   kolvana_include_scope(TARGET BASE DIR FOLDERS A B ... [HEADERS x.h y.h ...])
#
# gives TARGET (and whatever links it) an include root that holds only the
# headers lying directly in DIR/A, DIR/B, ..., reachable as "A/name.h"; with
# HEADERS, only those of them so named. The headers are linked, not copied,
# so an editor opens the real file.
function(kolvana_include_scope target)
  cmake_parse_arguments(SCOPE "" "BASE" "FOLDERS;HEADERS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include-scopes/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${SCOPE_FOLDERS})
    file(GLOB headers CONFIGURE_DEPENDS ${SCOPE_BASE}/${folder}/*.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      if(SCOPE_HEADERS AND NOT name IN_LIST SCOPE_HEADERS)
        continue()
      endif()
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
