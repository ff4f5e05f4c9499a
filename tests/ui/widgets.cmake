brisvane_add_test(ui_widgets_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DatesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextMeasureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagedTabViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchBarTest.cpp
)
brisvane_add_test(ui_image_loader_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImageLoaderTest.cpp
)
