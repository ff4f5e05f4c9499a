list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ScrollView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentScrollView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectionIndexBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefreshControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardInset.cpp
)
list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ExpandableCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpandableTableView.cpp
)
