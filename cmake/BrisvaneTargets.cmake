# How every library, test and benchmark of the project is declared, so that all of them build the
# same fast way:
#
#   brisvane_library(<name> [OBJECT] [NO_PCH] SOURCES <files...> [LIBS <libs...>]
#                    [PRIVATE_LIBS <libs...>])
#       One library per src/ folder (STATIC, or OBJECT to keep self-registering objects whole).
#       Public include dir src/; LIBS are linked PUBLIC, PRIVATE_LIBS PRIVATE. NO_PCH for a library
#       that does not use Qt Widgets (it cannot read the shared precompiled headers).
#   brisvane_add_test(<name> SOURCES <files...> [LIBS <libs...>])
#       One GoogleTest executable with the test harness (tests/support), registered with CTest to run
#       offscreen; it lands in build/tests. Keep one or two per tests/ folder: each link costs.
#   brisvane_add_bench(<name> SOURCES <files...> [LIBS <libs...>])
#       One Google Benchmark executable in build/bench, built with the project, run by hand.
#
# Each of them compiles its target as a unity build: the .cpp files are concatenated in batches of
# BRISVANE_UNITY_BATCH_SIZE into one translation unit each. So, within one target, two .cpp files
# must not define the same name at file scope: give helpers in anonymous namespaces and static
# functions names of their own (or move a shared one into a header), and put `using namespace`
# inside functions or a named namespace. `cmake -DBRISVANE_UNITY_BATCH_SIZE=0` builds every target
# as one batch and so shows every clash at once. A file that cannot share a batch sets the source
# property SKIP_UNITY_BUILD_INCLUSION.
# The common Qt and standard headers (BRISVANE_PCH_HEADERS) are precompiled once, in the target
# brisvane_pch, and reused by every target that links Qt Widgets.

option(BRISVANE_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(BRISVANE_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch (0: the whole target)")
option(BRISVANE_PRECOMPILED_HEADERS "Precompile the common Qt headers once for every target" ON)

set(BRISVANE_PCH_HEADERS
  <algorithm> <cmath> <functional> <memory> <optional> <utility> <vector>
  <QApplication> <QByteArray> <QColor> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QEvent>
  <QFile> <QFont> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QLabel>
  <QList> <QMap> <QMouseEvent> <QObject> <QPainter> <QPixmap> <QPointer> <QString> <QStringList>
  <QUrl> <QWidget>)

# What brisvane_ui links publicly, so every library and test above it: the precompiled headers are
# made with the same compiler flags and definitions.
set(BRISVANE_PLATFORM_LIBS
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Bluetooth ICU::uc ICU::i18n)

if(BRISVANE_PRECOMPILED_HEADERS)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/brisvane_pch.cpp CONTENT "// Precompiled headers only.\n")
  add_library(brisvane_pch STATIC ${CMAKE_BINARY_DIR}/brisvane_pch.cpp)
  target_link_libraries(brisvane_pch PRIVATE ${BRISVANE_PLATFORM_LIBS})
  target_precompile_headers(brisvane_pch PRIVATE ${BRISVANE_PCH_HEADERS})
endif()

# Unity batches and (unless NO_PCH is given) the shared precompiled headers for one target.
function(brisvane_speed_up target)
  cmake_parse_arguments(ARG "NO_PCH" "" "" ${ARGN})
  if(BRISVANE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRISVANE_UNITY_BATCH_SIZE})
  endif()
  if(BRISVANE_PRECOMPILED_HEADERS AND NOT ARG_NO_PCH)
    target_precompile_headers(${target} REUSE_FROM brisvane_pch)
  endif()
endfunction()

function(brisvane_library name)
  cmake_parse_arguments(ARG "OBJECT;NO_PCH" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_NO_PCH)
    brisvane_speed_up(${name} NO_PCH)
  else()
    brisvane_speed_up(${name})
  endif()
endfunction()

function(brisvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brisvane_test_support ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  brisvane_speed_up(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu;BRISVANE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
    TIMEOUT 600)
endfunction()

function(brisvane_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  brisvane_speed_up(${name})
endfunction()
