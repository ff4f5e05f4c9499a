brisvane_add_test(app_home_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HomeScreenTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WorkbenchTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ImageAmplificationTest.cpp
  LIBS brisvane_app brisvane_resources)
brisvane_add_test(app_web_page_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/WebViewControllerTest.cpp
  LIBS brisvane_app brisvane_resources)
