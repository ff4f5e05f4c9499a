# Sign-in, account and settings screens, and their view and image helpers.
list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ViewBorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowDatePicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageOrientationFix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsCountdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Version.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnlockAppViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForgetPasswordViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BDMobilePhone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnlockNotesViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModifyPasswordViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingTableViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyInfoViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyCodeViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainScenes.cpp
)
# The code pictures of the my-code screen.
cmake_language(DEFER CALL target_link_libraries brisvane_app PRIVATE PkgConfig::QRENCODE ZXing::ZXing)
