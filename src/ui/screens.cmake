list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BarButtonItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageBackButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusReturn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabBarController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Storyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Alert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Toast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BusyIndicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LockOverlay.cpp
)
