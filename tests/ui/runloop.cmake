brisvane_add_test(ui_runloop_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/RunLoopTest.cpp)
