brisvane_add_test(devserver_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/DevServerTest.cpp LIBS brisvane_devserver_routes)
