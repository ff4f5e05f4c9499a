list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Dates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextMeasure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickerWheel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateWheel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickerSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatePicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionPicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagedTitleBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagedTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchBar.cpp
)
