# Home screen, workbench, web page screen and image viewer.
list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WebPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageAmplification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModulePlaceholderViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Categorycy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VipCategoryCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeVipCategoriesCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeVipHeaderView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeVIPCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeBaseViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeVipViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeVIPController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyTableViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GongzuoViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIRunHouseView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomRunHouseView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageTitleView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HLableViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionHeaderView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeTableViewController.cpp
)

# Entry screens of the modules that are not built yet. A module that builds its entry screen
# writes it in place of the placeholder header and takes the header out of this list.
list(APPEND APP_SOURCES
  ${CMAKE_SOURCE_DIR}/src/approvers/ChangyongfuheViewController.h
  ${CMAKE_SOURCE_DIR}/src/approvers/ChangyongagentViewController.h
  ${CMAKE_SOURCE_DIR}/src/approvers/NotesagentViewController.h
  ${CMAKE_SOURCE_DIR}/src/approvers/ContactViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/leave/QingjiaSendViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/overtime/JiabanViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/attendance/ChuqingSendViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/trip/ChuchaiViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/tripext/ChuchaiyanqiViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/ticket/DingpiaoViewController.h
  ${CMAKE_SOURCE_DIR}/src/forms/vehicle/PaicheSendViewController.h
  ${CMAKE_SOURCE_DIR}/src/power/QieSongdianViewController.h
  ${CMAKE_SOURCE_DIR}/src/pallet/ZhanbanSendViewController.h
  ${CMAKE_SOURCE_DIR}/src/scan/SampleViewController.h
  ${CMAKE_SOURCE_DIR}/src/hr/EmployeeTableViewController.h
  ${CMAKE_SOURCE_DIR}/src/hr/SalaryInfoViewController.h
  ${CMAKE_SOURCE_DIR}/src/hr/KaoqingViewController.h
  ${CMAKE_SOURCE_DIR}/src/hr/ScheduleViewController.h
  ${CMAKE_SOURCE_DIR}/src/hr/TrainingViewController.h
  ${CMAKE_SOURCE_DIR}/src/hr/SalaryViewController.h
  ${CMAKE_SOURCE_DIR}/src/info/GongaoViewController.h
  ${CMAKE_SOURCE_DIR}/src/info/QuestionViewController.h
  ${CMAKE_SOURCE_DIR}/src/info/GzzdViewController.h
  ${CMAKE_SOURCE_DIR}/src/info/MeetingManagerViewController.h
)

# The home screen shows the notice lists.
cmake_language(DEFER CALL target_link_libraries brisvane_app PUBLIC brisvane_info)
