# Headers almost every file of the program includes, compiled once per target.
set(TIRVELA_PCH_CORE <QString> <QStringList> <QDate> <QDateTime> <QHash> <QVariant> <QObject>
                     <functional> <memory> <optional> <vector> <map>)
set(TIRVELA_PCH_WIDGETS <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QBoxLayout> <QTableView>
                        <QComboBox> <QCheckBox> <QGroupBox>)
function(tirvela_pch target)
  cmake_parse_arguments(ARG "WIDGETS;TEST" "" "" ${ARGN})
  set(headers ${TIRVELA_PCH_CORE})
  if(ARG_WIDGETS)
    list(APPEND headers ${TIRVELA_PCH_WIDGETS})
  endif()
  if(ARG_TEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# tirvela_library(NAME SOURCES files... LINKS libs...)
# A static logic library: Qt Core only, so a window class in a logic folder fails
# to build (scripts/test also checks that no logic file includes a window header).
function(tirvela_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  tirvela_pch(${name})
endfunction()

# tirvela_ui_library(NAME SOURCES files... LINKS libs...)
# A static library of windows, which may use Qt Widgets and printing.
function(tirvela_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  tirvela_pch(${name} WIDGETS)
endfunction()

# tirvela_executable(NAME SUBFOLDER sources... LINKS libs...)
# An executable placed in the program folder (SUBFOLDER "." for the top).
function(tirvela_executable name subfolder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON
                        RUNTIME_OUTPUT_DIRECTORY ${TIRVELA_HOME_DIR}/${subfolder})
endfunction()

# tirvela_test(NAME sources... LINKS libs... LABELS label)
# A GoogleTest executable whose tests ctest runs one by one, in parallel. Give one
# label: scripts/test runs the tests whose label contains "server" (and "data")
# a second time through a Firebird server.
function(tirvela_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tirvela_testsupport GTest::gtest_main ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  tirvela_pch(${name} TEST)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tirvela_ui_test(NAME sources... LINKS libs...)
# Window tests: GoogleTest in an offscreen QApplication, with the scripted desktop
# (tests/support/ui/ScriptedDesktop.h).
function(tirvela_ui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tirvela_testsupport_ui GTest::gtest ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  tirvela_pch(${name} WIDGETS TEST)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
