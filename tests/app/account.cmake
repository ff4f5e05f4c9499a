list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ViewHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountScreensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountKeyboardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsScreensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppDelegateTest.cpp
)
