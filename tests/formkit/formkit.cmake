list(APPEND FORMKIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OptionGroupLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormMakerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardOrderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RowsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRowsTest.cpp
)
