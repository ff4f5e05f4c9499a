list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HomeScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkbenchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarqueeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageAmplificationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageNamesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebViewControllerTest.cpp
  # Quits with each overlay up, every case in a process of its own.
  ${CMAKE_CURRENT_LIST_DIR}/AppQuitTest.cpp
  # Walks through the app against the stand-in server: sign-in, home, workbench, a web page and
  # sign-out; the demo accounts' account screens; every screen's controls within reach. Their
  # screenshots go to build/test-output.
  ${CMAKE_CURRENT_LIST_DIR}/HomeWalkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReachabilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardRowsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountWalkTest.cpp
)
# Only a display with GL shows whether the first page recreates the window: the same test on the X
# display scripts/test starts, one at a time with the other runs there; skipped without one.
add_test(NAME app_web_page_on_x11_tests
  COMMAND app_tests --gtest_filter=*APageOpensInTheWindowAsItIs)
set_tests_properties(app_web_page_on_x11_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu;BRISVANE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output/xcb"
  LABELS xcb SKIP_RETURN_CODE 77 TIMEOUT 300 RESOURCE_LOCK x_display)
