# Sign-in, account and settings screens, and their view and image helpers.
list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ViewBorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageOrientationFix.cpp
)
