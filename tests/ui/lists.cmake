list(APPEND UI_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TableViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefreshControlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpandableTableViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollEventsTest.cpp
)
