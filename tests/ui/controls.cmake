brisvane_add_test(ui_button_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ButtonTest.cpp)
brisvane_add_test(ui_text_control_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextControlsTest.cpp)
brisvane_add_test(ui_system_service_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemServicesTest.cpp)
