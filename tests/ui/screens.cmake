list(APPEND UI_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorder.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlertTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeedbackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardFocusTest.cpp
)
