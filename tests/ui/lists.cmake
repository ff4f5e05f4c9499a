brisvane_add_test(ui_table_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TableViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefreshControlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpandableTableViewTest.cpp
)
