# engine/scene widgets the UI toolkit builds on: the scroll view and the text-entry box.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScrollView.cpp
)
