list(APPEND FORMKIT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OptionGroupLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewMaker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseHeaderFooterView.cpp
)
