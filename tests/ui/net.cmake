brisvane_add_test(ui_http_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/HttpTest.cpp LIBS brisvane_ui)
