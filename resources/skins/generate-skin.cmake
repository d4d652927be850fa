# Writes one skin's style sheet from the sheet template and the colour table:
#
#   cmake -DSKIN=<name> -DTEMPLATE=skin.css.in -DCOLOURS=colours.csv
#         -DOUTPUT=<name>.css -P generate-skin.cmake
#
# The table's header names the skins; every other line is a colour role (the
# placeholder @role@ in the template) followed by its colour in each skin, or
# by a single colour that all skins share.

cmake_minimum_required(VERSION 3.16)

foreach(_arg SKIN TEMPLATE COLOURS OUTPUT)
  if(NOT DEFINED ${_arg})
    message(FATAL_ERROR "generate-skin.cmake needs -D${_arg}=...")
  endif()
endforeach()

file(STRINGS "${COLOURS}" _lines)
list(POP_FRONT _lines _header)
string(REPLACE "," ";" _skins "${_header}")
list(LENGTH _skins _columns)
list(FIND _skins "${SKIN}" _column)
if(_column LESS 1)
  message(FATAL_ERROR "${COLOURS}: no column for the skin \"${SKIN}\"")
endif()

foreach(_line IN LISTS _lines)
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "")
    continue()
  endif()
  string(REPLACE "," ";" _fields "${_line}")
  list(LENGTH _fields _count)
  list(GET _fields 0 _role)
  if(_count EQUAL 2)
    list(GET _fields 1 _colour)
  elseif(_count EQUAL _columns)
    list(GET _fields ${_column} _colour)
  else()
    message(FATAL_ERROR "${COLOURS}: \"${_role}\" has ${_count} fields; expected 2 or ${_columns}")
  endif()
  # The palette colour is cut out of the sheet by position, so every colour
  # keeps the one form "#RRGGBB".
  if(NOT _colour MATCHES "^#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]$")
    message(FATAL_ERROR "${COLOURS}: \"${_role}\" in ${SKIN} is \"${_colour}\", not #RRGGBB")
  endif()
  set(${_role} "${_colour}")
endforeach()

set(face_gradient "qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 ${face_top},stop:1 ${face_bottom})")
set(hover_gradient "qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 ${hover_top},stop:1 ${hover_bottom})")

file(READ "${TEMPLATE}" _template)
if(_template MATCHES "[^\t\n -~]")
  message(FATAL_ERROR "${TEMPLATE}: the sheets are read as Latin-1, so keep the template ASCII")
endif()
# A misspelt placeholder would otherwise turn silently into an empty colour.
string(REGEX MATCHALL "@[A-Za-z_]+@" _placeholders "${_template}")
list(REMOVE_DUPLICATES _placeholders)
foreach(_placeholder IN LISTS _placeholders)
  string(REPLACE "@" "" _name "${_placeholder}")
  if(NOT DEFINED ${_name})
    message(FATAL_ERROR "${TEMPLATE}: ${_placeholder} is not a colour role of ${COLOURS}")
  endif()
endforeach()

string(CONFIGURE "${_template}" _sheet @ONLY)
if(NOT _sheet MATCHES "^QPalette{background:#[0-9A-F]+;}")
  message(FATAL_ERROR "${TEMPLATE}: the sheet must begin with QPalette{background:@palette_colour@;}")
endif()
# Written even when unchanged, so the build sees it as up to date.
file(WRITE "${OUTPUT}" "${_sheet}")
