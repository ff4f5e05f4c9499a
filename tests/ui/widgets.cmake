list(APPEND UI_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DatesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextMeasureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagedTabViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchBarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageLoaderTest.cpp
)
