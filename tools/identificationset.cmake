# Run as cmake -P: writes the character set 识别码 of Wubi 86, the common
# characters of fewer than four radicals whose code ends in their
# identification key (末笔识别码). Reads the split table (character, radicals,
# the identification key or nothing, tab-separated) and a character set of
# common characters; keeps that set's order and codes.
#   -DSPLITS=<拆分 table> -DCOMMON=<常用字N.txt> -DOUTPUT=<识别码.txt>
file(STRINGS "${SPLITS}" split_lines ENCODING UTF-8 REGEX "^[^#\t][^\t]*\t[^\t]+\t[a-y]$")
set(identified "|")
foreach(line IN LISTS split_lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 character)
  list(GET fields 1 radicals)
  list(GET fields 2 key)
  string(REPLACE " " ";" radical_list "${radicals}")
  list(LENGTH radical_list count)
  if(count LESS 4)
    math(EXPR keys "${count} + 1")
    string(APPEND identified "${character}:${keys}${key}|")
  endif()
endforeach()

file(STRINGS "${COMMON}" common_lines ENCODING UTF-8)
set(kept "")
set(count 0)
foreach(line IN LISTS common_lines)
  if(line MATCHES "^#" OR NOT line MATCHES "^([^\t]+)\t([a-y]+)")
    continue()
  endif()
  set(character "${CMAKE_MATCH_1}")
  set(code "${CMAKE_MATCH_2}")
  string(LENGTH "${code}" keys)
  math(EXPR last "${keys} - 1")
  string(SUBSTRING "${code}" ${last} 1 key)
  string(FIND "${identified}" "|${character}:${keys}${key}|" found)
  if(found GREATER -1)
    string(APPEND kept "${line}\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no character of ${COMMON} ends in its identification key by ${SPLITS}")
endif()
get_filename_component(common_name "${COMMON}" NAME)
file(WRITE "${OUTPUT}"
  "# A character set for Kerudo: the characters of ${common_name} of fewer than four\n"
  "# radicals whose code ends in their identification key (末笔识别码), by the split\n"
  "# table of the library. Codes as in ${common_name}.\n"
  "${kept}")
