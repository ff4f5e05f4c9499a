brisvane_add_test(ui_devices_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImagePickerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QrScannerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BleTest.cpp
)
