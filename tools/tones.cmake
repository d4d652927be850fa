# Draws the practice sounds (short sine tones as WAV files); the sound
# plugin carries them.
add_executable(kerudo-tones tones/main.cpp)
target_link_libraries(kerudo-tones PRIVATE Qt::Core)
