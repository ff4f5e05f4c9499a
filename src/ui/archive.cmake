list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/KeyedArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordCache.cpp
)
