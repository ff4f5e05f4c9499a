brisvane_add_test(app_view_helpers_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ViewHelpersTest.cpp LIBS brisvane_app ZXing::ZXing)
