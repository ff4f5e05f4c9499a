brisvane_add_test(formkit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OptionGroupLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormMakerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PagingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextRowsTest.cpp
  LIBS brisvane_formkit)
