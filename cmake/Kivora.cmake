# Shared build helpers.

# -O1, as the sanitizers advise: their reports stay exact, and the instrumented code
# compiles in about two thirds of the time -O2 takes.
set(KIVORA_SANITIZER_FLAGS -O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

# kivora_sanitize(<library>)
# Instruments the library's own code with ASan and UBSan and links whatever uses it with
# their runtimes. Only the library is instrumented, not the tests that link it: the tests'
# code compiled with the sanitizers took four times as long to build and is not what they test.
function(kivora_sanitize target)
  if(KIVORA_SANITIZE)
    target_compile_options(${target} PRIVATE ${KIVORA_SANITIZER_FLAGS})
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# kivora_sanitized_copy(<new target> <existing static library> [FLAGS <extra flag>...]
#                       [LIBS <library>...])
# Builds the sources of a library a second time with ASan and UBSan, for the
# tests of the code that parses outside input; FLAGS adds compile options of the copy's own
# (the fuzz build's coverage instrumentation), LIBS links the copy with these instead of the
# library's own (the sanitized copies of what it builds on).
function(kivora_sanitized_copy new_target base_target)
  cmake_parse_arguments(C "" "" "FLAGS;LIBS" ${ARGN})
  get_target_property(srcs ${base_target} SOURCES)
  get_target_property(src_dir ${base_target} SOURCE_DIR)
  get_target_property(libs ${base_target} LINK_LIBRARIES)
  if(C_LIBS)
    set(libs ${C_LIBS})
  endif()
  get_target_property(incs ${base_target} INTERFACE_INCLUDE_DIRECTORIES)
  list(TRANSFORM srcs PREPEND "${src_dir}/" REGEX "^[^/]")
  add_library(${new_target} STATIC ${srcs})
  target_include_directories(${new_target} PUBLIC ${incs})
  target_link_libraries(${new_target} PUBLIC ${libs})
  kivora_sanitize(${new_target})
  target_compile_options(${new_target} PRIVATE ${C_FLAGS})
endfunction()

# kivora_qtcore_only(<static library>)
# The library links Qt Core alone and its sources include QtCore headers only: configuring
# fails on any other Qt library, building fails on any other Qt header.
function(kivora_qtcore_only target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^Qt6?::" AND NOT lib MATCHES "^Qt6?::Core$")
      message(FATAL_ERROR "${target} may link Qt6::Core only, not ${lib}")
    endif()
  endforeach()
  get_target_property(incs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER incs INCLUDE REGEX "/QtCore$")
  list(GET incs 0 qtcore_dir)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(src_dir ${target} SOURCE_DIR)
  list(TRANSFORM srcs PREPEND "${src_dir}/" REGEX "^[^/]")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_qtcore_only.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DQTCORE_DIR=${qtcore_dir} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckQtCoreOnly.cmake ${srcs}
    DEPENDS ${srcs} ${PROJECT_SOURCE_DIR}/cmake/CheckQtCoreOnly.cmake
    COMMENT "Checking that ${target} includes QtCore headers only")
  add_custom_target(${target}_qtcore_only DEPENDS ${stamp})
  add_dependencies(${target} ${target}_qtcore_only)
endfunction()

# The code under test is optimized in its libraries; a test program's own code is compiled
# unoptimized, which takes about three quarters of the time.
function(kivora_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# The Qt headers the Qt Test programs read, parsed once into a header that the first program
# precompiles and every other one reuses: parsing them took about half of each program's
# compile. A reused header must be made with the same macros, so every program links the
# same Qt modules and drops the per-folder test-data paths, which no test uses.
set(KIVORA_QTEST_HEADERS <QTest> <QSignalSpy> <QApplication> <QAction> <QTableView> <QHeaderView>
    <QPushButton> <QToolBar> <QLineEdit> <QLabel> <QMainWindow> <QMessageBox> <QMenu> <QTimer>
    <QFile> <QDir> <QTemporaryDir> <memory> <functional>)
function(kivora_qtest_headers target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Network)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR -Winvalid-pch)
  get_property(host GLOBAL PROPERTY KIVORA_QTEST_HEADERS_HOST)
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${KIVORA_QTEST_HEADERS})
    set_property(GLOBAL PROPERTY KIVORA_QTEST_HEADERS_HOST ${target})
  endif()
  # The moc file of a test program is included by its source; what is left holds nothing.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# kivora_gtest(<name> SOURCES ... LIBS ...)   a GoogleTest program registered with CTest
# kivora_qtest(<name> SOURCES ... LIBS ... [XVFB | XVFB_WM] [WRAP <script>])  a Qt Test program,
#   offscreen unless XVFB (a virtual X display) or XVFB_WM (the same, managed by openbox);
#   WRAP runs it through scripts/<script> (which sets up a peer and runs it)
function(kivora_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF) # GoogleTest programs hold no Qt object
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  kivora_test_code(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fixtures)
  target_compile_definitions(${name} PRIVATE KIVORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                             KIVORA_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(kivora_qtest name)
  cmake_parse_arguments(T "XVFB;XVFB_WM" "WRAP" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # One test file and its moc: nothing to batch, and its types would leak into a batch.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  kivora_test_code(${name})
  kivora_qtest_headers(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fixtures)
  target_compile_definitions(${name} PRIVATE KIVORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                             KIVORA_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             KIVORA_SCRIPTS="${PROJECT_SOURCE_DIR}/scripts")
  if(T_XVFB_WM)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb-wm $<TARGET_FILE:${name}>)
  elseif(T_XVFB)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb $<TARGET_FILE:${name}>)
  else()
    if(T_WRAP)
      add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/${T_WRAP} $<TARGET_FILE:${name}>)
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# kivora_script_test(<name> <script> [args...])  a shell script registered with CTest
function(kivora_script_test name script)
  add_test(NAME ${name} COMMAND ${script} ${ARGN})
endfunction()
