brisvane_add_test(ui_config_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConfigTest.cpp)
