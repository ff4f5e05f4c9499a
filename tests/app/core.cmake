brisvane_add_test(app_core_pure_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/JsonModelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppResponseTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UrlHelpersTest.cpp
  LIBS brisvane_app)
brisvane_add_test(app_core_request_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApiRequestTest.cpp
  LIBS brisvane_app)
brisvane_add_test(app_core_account_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UserTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AccountModelTest.cpp
  LIBS brisvane_app)
brisvane_add_test(app_core_launch_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppDelegateTest.cpp
  LIBS brisvane_app)
