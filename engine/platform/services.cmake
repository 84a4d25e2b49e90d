# platform/services: the key-value store, audio and the host bridge.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioInspector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixerAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFileCheck.cpp
)
