list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecureStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Device.cpp
)
