brisvane_add_test(formkit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OptionGroupLayoutTest.cpp
  LIBS brisvane_formkit)
