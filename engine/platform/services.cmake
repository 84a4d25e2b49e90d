# platform/services: the key-value store, audio and the host bridge.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.cpp
)
