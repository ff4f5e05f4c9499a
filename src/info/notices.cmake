# Notice entries and their requests (rules, announcements, questionnaires).
list(APPEND INFO_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NoticeModel.cpp
)
# The requests go through the app's shared request operation.
cmake_language(DEFER CALL target_link_libraries brisvane_info PUBLIC brisvane_app)
