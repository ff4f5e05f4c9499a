list(APPEND FORMKIT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerScrollView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerTitleView.cpp
)
list(APPEND FORMKIT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerChildLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerSimpleManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paging/PagerAdvancedManager.cpp
)
