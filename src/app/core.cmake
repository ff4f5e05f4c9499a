# The app core: signed-in user, server requests and replies, record conversion, start-up, helpers.
list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppResponse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DispatchHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/User.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceModelName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApiRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountModel.cpp
)
list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ToastHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppConstants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
)

# Registers the brisvane:// scheme with the desktop (see README).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brisvane.desktop DESTINATION share/applications)
