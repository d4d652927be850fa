# The bundle's pictures are drawn at build time by the project's own tool,
# kerudo-imagegen (tools/imagegen), at the pixel sizes the program reads; the
# sponsor picture is a QR code of the download page, encoded by qrencode.

find_program(KERUDO_QRENCODE qrencode)
if(NOT KERUDO_QRENCODE)
  message(FATAL_ERROR "qrencode not found: install the Debian package qrencode")
endif()

# kerudo_draw_picture(<output> <picture> <WIDTHxHEIGHT> [MODULES <qr symbol>])
function(kerudo_draw_picture output picture size)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "MODULES" "")
  set(extra "")
  if(arg_MODULES)
    set(extra --modules ${arg_MODULES})
  endif()
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${KERUDO_RUN_imagegen} ${picture} ${size} ${output} ${extra}
    DEPENDS ${KERUDO_RUN_imagegen} ${arg_MODULES}
    COMMENT "Drawing ${name}"
    VERBATIM)
endfunction()

# A picture under ":/image/".
macro(kerudo_bundle_picture file picture size)
  kerudo_draw_picture(${IMAGE_DIR}/${file} ${picture} ${size} ${ARGN})
  list(APPEND KERUDO_RESOURCE_FILES ${file})
endmacro()

# The address goes through a file that changes only when the address does,
# so that a new address, and nothing else, re-encodes the symbol.
set(_sponsor_url ${CMAKE_CURRENT_BINARY_DIR}/sponsor-url.txt)
file(CONFIGURE OUTPUT ${_sponsor_url} CONTENT "@KERUDO_APP_URL@" @ONLY)
set(_qr_symbol ${CMAKE_CURRENT_BINARY_DIR}/sponsor-qr-symbol.png)
add_custom_command(OUTPUT ${_qr_symbol}
  COMMAND ${KERUDO_QRENCODE} --size=1 --margin=0 --level=M --read-from=${_sponsor_url}
          --output=${_qr_symbol}
  DEPENDS ${_sponsor_url}
  COMMENT "Encoding ${KERUDO_APP_URL} as a QR symbol"
  VERBATIM)

#                     file in the bundle       picture          pixels
kerudo_bundle_picture(update.png               tick_tile        118x120)
kerudo_bundle_picture(close.png                cross_tile       118x120)
kerudo_bundle_picture(info.png                 tick_disc        67x67)
kerudo_bundle_picture(question.png             question_disc    70x70)
kerudo_bundle_picture(error.png                exclamation_disc 68x68)
kerudo_bundle_picture(checkbox_unchecked.png   empty_box        52x52)
kerudo_bundle_picture(checkbox_checked.png     ticked_box       52x52)
kerudo_bundle_picture(radio_normal.png         empty_circle     37x37)
kerudo_bundle_picture(radio_selected.png       dotted_circle    37x37)
kerudo_bundle_picture(array_up.png             arrow_up         10x9)
kerudo_bundle_picture(array_down.png           arrow_down       10x9)
kerudo_bundle_picture(sub-line_vertical.png    arrow_up         10x9)
kerudo_bundle_picture(add-line_vertical.png    arrow_down       10x9)
kerudo_bundle_picture(sub-line_horizontal.png  arrow_left       9x10)
kerudo_bundle_picture(add-line_horizontal.png  arrow_right      9x10)
kerudo_bundle_picture(zanzhu.png               qr_code          248x245 MODULES ${_qr_symbol})

# The window icon: hicolor PNGs for desktop integration (the 48-pixel one is
# also ":/icons/kerudo.png", the window icon outside Windows) and the .ico
# behind the Windows icon resource IDI_ICON1.
set(_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(_icon_files "")
foreach(pixels 48 128 256)
  set(_png ${_icon_dir}/hicolor/${pixels}x${pixels}/apps/kerudo.png)
  kerudo_draw_picture(${_png} window_icon ${pixels}x${pixels})
  list(APPEND _icon_files ${_png})
endforeach()
list(APPEND KERUDO_ICON_RESOURCE_FILES icons/hicolor/48x48/apps/kerudo.png)

set(_windows_icon ${_icon_dir}/kerudo.ico)
kerudo_draw_picture(${_windows_icon} window_icon 48x48)
list(APPEND _icon_files ${_windows_icon})
set(_windows_rc ${CMAKE_CURRENT_BINARY_DIR}/kerudo.rc)
# The version block is what Windows shows in the file's properties.
set(_windows_version "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
file(CONFIGURE OUTPUT ${_windows_rc} CONTENT [[IDI_ICON1 ICON "@_windows_icon@"
1 VERSIONINFO
FILEVERSION @_windows_version@
PRODUCTVERSION @_windows_version@
FILEOS 0x40004
FILETYPE 0x1
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "080404b0"
    BEGIN
      VALUE "CompanyName", "Kerudo"
      VALUE "FileDescription", "Kerudo"
      VALUE "FileVersion", "@PROJECT_VERSION@"
      VALUE "InternalName", "kerudo"
      VALUE "OriginalFilename", "kerudo.exe"
      VALUE "ProductName", "Kerudo"
      VALUE "ProductVersion", "@PROJECT_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x804, 1200
  END
END
]] @ONLY)

add_custom_target(kerudo_icons DEPENDS ${_icon_files})

set(KERUDO_HICOLOR_DIR ${_icon_dir}/hicolor PARENT_SCOPE)
set(KERUDO_WINDOWS_ICON ${_windows_icon} PARENT_SCOPE)
set(KERUDO_WINDOWS_RC ${_windows_rc} PARENT_SCOPE)
