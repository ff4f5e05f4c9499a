list(APPEND UI_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ButtonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusMarkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemServicesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeSecretService.cpp
)
