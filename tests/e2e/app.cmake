if(TARGET brisvane)
  brisvane_add_test(e2e_app_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppSmokeTest.cpp LIBS Qt6::Network)
  add_dependencies(e2e_app_tests brisvane brisvane-devserver)
  target_compile_definitions(e2e_app_tests PRIVATE
    BRISVANE_APP_BIN="$<TARGET_FILE:brisvane>"
    BRISVANE_DEVSERVER_BIN="$<TARGET_FILE:brisvane-devserver>")
endif()
