# CMake keeps the compiler it found when a build folder was first
# configured and ignores a changed CXX afterwards, so a folder made for GCC
# would go on building with GCC under CXX=clang++ without a word. Stop
# instead, saying which folder and which compilers.
if(DEFINED ENV{CXX} AND NOT "$ENV{CXX}" STREQUAL "")
  separate_arguments(_kolvana_cxx UNIX_COMMAND "$ENV{CXX}")
  list(GET _kolvana_cxx 0 _kolvana_cxx)
  find_program(_kolvana_wanted NAMES ${_kolvana_cxx} NO_CACHE)
  if(_kolvana_wanted)
    file(REAL_PATH ${_kolvana_wanted} _kolvana_wanted)
    file(REAL_PATH ${CMAKE_CXX_COMPILER} _kolvana_have)
    if(NOT _kolvana_wanted STREQUAL _kolvana_have)
      message(FATAL_ERROR "${PROJECT_BINARY_DIR} was configured for ${CMAKE_CXX_COMPILER}, "
                          "not for CXX=$ENV{CXX}: use another build folder, or delete this one's CMakeCache.txt.")
    endif()
  endif()
endif()
