brisvane_add_test(app_home_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HomeScreenTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WorkbenchTest.cpp
          
          ${CMAKE_CURRENT_LIST_DIR}/MarqueeTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ImageAmplificationTest.cpp
  LIBS brisvane_app brisvane_resources)
brisvane_add_test(app_web_page_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/WebViewControllerTest.cpp
  LIBS brisvane_app brisvane_resources)
# Walks through the app against the stand-in server: sign-in, home, workbench, a web page and
# sign-out; the demo accounts' account screens; every screen's controls within reach. Their
# screenshots go to build/test-output.
brisvane_add_test(app_home_walk_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HomeWalkTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ReachabilityTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AccountWalkTest.cpp
  LIBS brisvane_app brisvane_resources brisvane_devserver_routes)
