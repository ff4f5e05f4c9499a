list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextEditing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StyledText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusMark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Keyboard.cpp
)
list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActivityIndicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hairline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollIndicator.cpp
)
list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TapRecognizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextInputHit.cpp
)
