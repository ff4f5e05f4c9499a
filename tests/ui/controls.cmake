brisvane_add_test(ui_button_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ButtonTest.cpp)
