# The seven skins are generated from one sheet template and one colour table,
# so their rules cannot drift apart: only the colours differ. The table's
# header names the skins.

set(_skin_sources ${CMAKE_CURRENT_SOURCE_DIR}/skins)
set(_skin_template ${_skin_sources}/skin.css.in)
set(_skin_colours ${_skin_sources}/colours.csv)
set(_skin_generator ${_skin_sources}/generate-skin.cmake)

# Re-run CMake when a skin is added to or removed from the table.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_skin_colours})
file(STRINGS ${_skin_colours} _skin_header LIMIT_COUNT 1)
string(REPLACE "," ";" KERUDO_SKINS "${_skin_header}")
list(REMOVE_AT KERUDO_SKINS 0)

foreach(_skin IN LISTS KERUDO_SKINS)
  add_custom_command(OUTPUT ${IMAGE_DIR}/${_skin}.css
    COMMAND ${CMAKE_COMMAND} -DSKIN=${_skin} -DTEMPLATE=${_skin_template}
            -DCOLOURS=${_skin_colours} -DOUTPUT=${IMAGE_DIR}/${_skin}.css
            -P ${_skin_generator}
    DEPENDS ${_skin_template} ${_skin_colours} ${_skin_generator}
    COMMENT "Generating skin ${_skin}.css"
    VERBATIM)
  list(APPEND KERUDO_RESOURCE_FILES ${_skin}.css)
endforeach()
