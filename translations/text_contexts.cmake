# Writes the copy of the sources that Qt's lupdate reads. A source file
# names the context of its own player texts once,
#
#     TEXT_CONTEXT("walk::SaleView");
#
# and its calls carry only the Czech text: PLAYER_TEXT("..."),
# PLAYER_TEXT_N("..."), PLAYER_TEXT_NOOP("...") in the rules, SAY("...") in
# the windows. lupdate expands no macros and takes a context only from a
# literal at the call, so in the copy each of these calls gets its file's
# context spelled out: PLAYER_TEXT_IN("walk::SaleView", "..."), and so on
# for _N and _NOOP, and say("walk::SaleView", "...") for SAY. The explicit
# forms a file uses for another context's texts (PLAYER_TEXT_IN(...),
# say("passengers::Printed", ...)) are already what lupdate reads and stay
# as they are; so does every file that declares no context. Only words
# change, within their lines, so the copy keeps the sources' lines.
#
#   cmake -DSOURCES=DIR -DOUT=DIR -P text_contexts.cmake
#
# OUT is emptied first. Fails, naming the file, where a declaration would
# not be read as the compiler reads it: a header that declares a context or
# uses the short forms (its includers' context would leak into it), two
# declarations in one file, or one that is not a line of its own at file
# scope with a plain literal.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCES OR NOT DEFINED OUT)
  message(FATAL_ERROR "usage: cmake -DSOURCES=DIR -DOUT=DIR -P text_contexts.cmake")
endif()
if(NOT IS_DIRECTORY "${SOURCES}")
  message(FATAL_ERROR "${SOURCES}: no such folder")
endif()

# The kinds of file lupdate reads as C++: the only sources with texts the
# game has (a .ui or .qml file would need copying too).
set(patterns *.c *.cc *.cpp *.cxx *.c++ *.h *.hh *.hpp *.hxx *.h++)
set(globs "")
foreach(p ${patterns})
  list(APPEND globs "${SOURCES}/${p}")
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCES}" ${globs})
list(SORT files)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

set(name_char "A-Za-z0-9_")
set(failures "")
foreach(path ${files})
  file(READ "${SOURCES}/${path}" text)
  # The text to search, with its semicolons hidden: CMake would cut the
  # matches into lists at them.
  string(REPLACE ";" "<semicolon>" flat "${text}")
  # What the compiler sees, roughly: line comments left out, so that an
  # example in a comment neither declares nor uses a context.
  string(REGEX REPLACE "//[^\n]*" "" code "${flat}")

  # The declaration, at the start of a line; and every TEXT_CONTEXT with a
  # literal anywhere in the code, which must be the same ones. (CMake's ^
  # also matches just after the previous match; each match here ends in
  # "(", ";" or a quote, after which a new word may start anyway.)
  string(REGEX MATCHALL "(^|\n)TEXT_CONTEXT\\(\"[^\"\n]*\"\\)[ \t]*<semicolon>" declared "${flat}")
  string(REGEX MATCHALL "(^|[^${name_char}])TEXT_CONTEXT[ \t]*\\([ \t\r\n]*\"" written "${code}")
  list(LENGTH declared n_declared)
  list(LENGTH written n_written)
  string(REGEX MATCH "(^|[^${name_char}])(PLAYER_TEXT|PLAYER_TEXT_N|PLAYER_TEXT_NOOP|SAY)[ \t]*\\([ \t\r\n]*\"" short
         "${code}")

  if(NOT n_written EQUAL n_declared)
    string(APPEND failures "${path}: TEXT_CONTEXT(\"...\"); goes on a line of its own, at file scope\n")
  elseif(n_declared GREATER 1)
    string(APPEND failures "${path}: declares its texts' context more than once\n")
  elseif(n_declared EQUAL 1 AND path MATCHES "\\.(h|hh|hpp|hxx|h\\+\\+)$")
    string(APPEND failures "${path}: a header declares no TEXT_CONTEXT (it would be its includers'); "
                           "name the context at each call (PLAYER_TEXT_IN, say(context, ...))\n")
  elseif(n_declared EQUAL 0 AND short)
    string(APPEND failures "${path}: uses PLAYER_TEXT(\"...\") or SAY(\"...\") but declares no TEXT_CONTEXT; "
                           "a header names the context at each call (PLAYER_TEXT_IN, say(context, ...))\n")
  endif()

  if(n_declared EQUAL 1)
    string(REGEX REPLACE "^\n?TEXT_CONTEXT\\(\"([^\"]*)\"\\).*" "\\1" context "${declared}")
    if(NOT context MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
      string(APPEND failures "${path}: \"${context}\" is not a context (words joined by ::)\n")
    endif()
    string(REGEX REPLACE "(^|[^${name_char}])(PLAYER_TEXT|PLAYER_TEXT_N|PLAYER_TEXT_NOOP)[ \t]*\\("
                         "\\1\\2_IN(\"${context}\", " text "${text}")
    string(REGEX REPLACE "(^|[^${name_char}])SAY[ \t]*\\(" "\\1say(\"${context}\", " text "${text}")
    get_filename_component(folder "${OUT}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(WRITE "${OUT}/${path}" "${text}")
  else()
    get_filename_component(folder "${OUT}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCES}/${path}" "${OUT}/${path}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Texts' contexts in ${SOURCES}:\n${failures}")
endif()
