# The sound plugin and its tones. No sound server is reachable: the plugin
# must play without a device.
kerudo_add_test(tst_sound tst_sound.cpp
  $<IF:$<BOOL:${WIN32}>,loadedlibraries_win.cpp,loadedlibraries_unix.cpp>
  ENVIRONMENT QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 XDG_RUNTIME_DIR=${KERUDO_TEST_RUNTIME}
              PULSE_SERVER=unix:/nonexistent/pulse)
kerudo_test_path(sound_plugin "$<TARGET_FILE:kerudo-sound>")
kerudo_test_path(sound_folder "${PROJECT_BINARY_DIR}/src/sound")
target_compile_definitions(tst_sound PRIVATE
  KERUDO_SOUND_PLUGIN="${sound_plugin}"
  KERUDO_SOUND_FOLDER="${sound_folder}")
add_dependencies(tst_sound kerudo-sound)

# The program itself does not link Qt Multimedia: only the plugin does. The
# libraries it needs are listed by ldd, or for Windows by the DLL names of
# its import table; a listing that fails fails the test.
if(CMAKE_CROSSCOMPILING)
  set(kerudo_list_libraries "${CMAKE_OBJDUMP} -p")
else()
  set(kerudo_list_libraries "ldd")
endif()
add_test(NAME kerudo_links_no_multimedia
  COMMAND sh -c "needed=$(${kerudo_list_libraries} \"$1\") && [ -n \"$needed\" ] && ! printf '%s\\n' \"$needed\" | grep -i multimedia"
    sh $<TARGET_FILE:kerudo>)
