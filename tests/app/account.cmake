brisvane_add_test(app_view_helpers_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ViewHelpersTest.cpp LIBS brisvane_app ZXing::ZXing)
brisvane_add_test(app_login_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LoginViewControllerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VersionCheckTest.cpp
  LIBS brisvane_app)
brisvane_add_test(app_account_screens_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccountScreensTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SettingsScreensTest.cpp
  LIBS brisvane_app ZXing::ZXing)
brisvane_add_test(app_launch_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppDelegateTest.cpp
  LIBS brisvane_app)
