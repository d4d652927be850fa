# The generators that run during the build (pictures, tones, radical
# pictures, character sets, texts) must run on the build machine. A native
# build runs its own; a cross build (for Windows, say) runs those of a native
# build of the same sources, named by KERUDO_HOST_TOOLS: the file
# kerudo-host-tools.cmake that the native build writes.
#
# KERUDO_RUN_<tool> names what a build step runs for kerudo-<tool>.
set(KERUDO_BUILD_TOOLS imagegen tones radicals charset texts)
if(CMAKE_CROSSCOMPILING)
  set(KERUDO_HOST_TOOLS "" CACHE FILEPATH "kerudo-host-tools.cmake of a native build of the same sources")
  if(NOT EXISTS "${KERUDO_HOST_TOOLS}")
    message(FATAL_ERROR "A cross build runs the generators of a native build: set KERUDO_HOST_TOOLS to "
                        "its kerudo-host-tools.cmake (scripts/build-windows.sh makes both)")
  endif()
  include(${KERUDO_HOST_TOOLS})
  foreach(tool IN LISTS KERUDO_BUILD_TOOLS)
    set(KERUDO_RUN_${tool} kerudo_host::kerudo-${tool})
  endforeach()
else()
  foreach(tool IN LISTS KERUDO_BUILD_TOOLS)
    set(KERUDO_RUN_${tool} kerudo-${tool})
  endforeach()
endif()

# Called once every generator is defined: a native build tells cross builds
# where its generators are.
function(kerudo_export_build_tools)
  if(NOT CMAKE_CROSSCOMPILING)
    list(TRANSFORM KERUDO_BUILD_TOOLS PREPEND kerudo- OUTPUT_VARIABLE targets)
    export(TARGETS ${targets} NAMESPACE kerudo_host:: FILE ${PROJECT_BINARY_DIR}/kerudo-host-tools.cmake)
  endif()
endfunction()
