# Sign-in, account and settings screens, and their view and image helpers.
list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ViewBorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageOrientationFix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsCountdown.cpp
)
# The code pictures of the my-code screen.
cmake_language(DEFER CALL target_link_libraries brisvane_app PRIVATE PkgConfig::QRENCODE ZXing::ZXing)
