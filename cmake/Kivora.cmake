# Shared build helpers.

# The two sanitized builds of the code under test: AddressSanitizer with UBSan (the copies named
# *_san) over the code that parses outside input, ThreadSanitizer (*_tsan) over the code whose
# tests run threads.
set(KIVORA_ADDRESS_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
set(KIVORA_THREAD_FLAGS -fsanitize=thread)
# The libFuzzer build's own flags on top of its fuzzing instrumentation.
set(KIVORA_SANITIZER_FLAGS -O1 ${KIVORA_ADDRESS_FLAGS})

# kivora_sanitize(<library> ADDRESS|THREAD)
# Instruments the library's own code at -O1, as the sanitizers advise (their reports stay exact,
# and it compiles in about two thirds of the time -O2 takes), and whatever links it: the tests'
# own code is instrumented too, at its own -O0, so that a fault in a test is caught as well.
function(kivora_sanitize target kind)
  if(KIVORA_SANITIZE)
    target_compile_options(${target} PRIVATE -O1 PUBLIC ${KIVORA_${kind}_FLAGS})
    target_link_options(${target} INTERFACE ${KIVORA_${kind}_FLAGS})
  endif()
endfunction()

# The name suffix of a sanitized copy.
set(KIVORA_ADDRESS_SUFFIX _san)
set(KIVORA_THREAD_SUFFIX _tsan)

# kivora_sanitized_copy(<existing static library> ADDRESS|THREAD [NAME <new target>]
#                       [FLAGS <extra flag>...])
# Builds the sources of a library a second time under a sanitizer, as <library>_san or
# <library>_tsan unless NAME says otherwise; it links the copies of the same kind of the
# libraries the original links, where there are such. FLAGS adds compile options of the copy's
# own (the fuzz build's coverage instrumentation).
function(kivora_sanitized_copy base_target kind)
  cmake_parse_arguments(C "" "NAME" "FLAGS" ${ARGN})
  set(new_target ${base_target}${KIVORA_${kind}_SUFFIX})
  if(C_NAME)
    set(new_target ${C_NAME})
  endif()
  get_target_property(srcs ${base_target} SOURCES)
  get_target_property(src_dir ${base_target} SOURCE_DIR)
  get_target_property(libs ${base_target} LINK_LIBRARIES)
  if(C_LIBS)
    set(libs ${C_LIBS})
  endif()
  get_target_property(incs ${base_target} INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(defs ${base_target} COMPILE_DEFINITIONS)
  get_target_property(automoc ${base_target} AUTOMOC)
  list(TRANSFORM srcs PREPEND "${src_dir}/" REGEX "^[^/]")
  add_library(${new_target} STATIC ${srcs})
  set_target_properties(${new_target} PROPERTIES AUTOMOC ${automoc})
  target_include_directories(${new_target} PUBLIC ${incs})
  foreach(lib IN LISTS libs)
    if(TARGET ${lib}${KIVORA_${kind}_SUFFIX})
      set(lib ${lib}${KIVORA_${kind}_SUFFIX})
    endif()
    target_link_libraries(${new_target} PUBLIC ${lib})
  endforeach()
  if(defs)
    target_compile_definitions(${new_target} PRIVATE ${defs})
  endif()
  kivora_sanitize(${new_target} ${kind})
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
  # A sanitized program's flags differ from the shared header's: it parses the headers itself.
  get_target_property(sanitized ${target} KIVORA_SANITIZED)
  if(sanitized)
    return()
  endif()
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

# kivora_gtest(<name> SOURCES ... LIBS ... [DEFINITIONS ...] [THREAD_TOO] [SHARDS <n>])
#   a GoogleTest program registered with CTest, its tests run in a new random order each time
#   (the seed is printed first; --gtest_random_seed=<seed> repeats an order); SHARDS splits them
#   among n CTest runs (<name>-1 ...) that run at once, for a program longer than the rest
# kivora_qtest(<name> SOURCES ... LIBS ... [XVFB | XVFB_WM] [WRAP <script>] [THREAD_TOO])
#   a Qt Test program, offscreen unless XVFB (a virtual X display) or XVFB_WM (the same,
#   managed by openbox); WRAP runs it through scripts/<script> (which sets up a peer and runs it)
# THREAD_TOO builds the program a second time, as <name>_tsan, against the ThreadSanitizer
# copies of the *_san libraries it links, and runs that too.
function(kivora_gtest name)
  cmake_parse_arguments(T "THREAD_TOO" "SHARDS" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
  set(programs ${name})
  if(T_THREAD_TOO)
    list(APPEND programs ${name}_tsan)
  endif()
  foreach(program IN LISTS programs)
    add_executable(${program} ${T_SOURCES})
    set_target_properties(${program} PROPERTIES AUTOMOC OFF) # GoogleTest programs hold no Qt object
    kivora_test_libraries(${program} ${T_LIBS} GTest::gtest GTest::gtest_main)
    kivora_test_code(${program})
    target_compile_definitions(${program} PRIVATE ${T_DEFINITIONS})
    if(NOT T_SHARDS)
      add_test(NAME ${program} COMMAND ${program} --gtest_shuffle)
      set_tests_properties(${program} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
      continue()
    endif()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(shard RANGE ${last})
      math(EXPR number "${shard} + 1")
      add_test(NAME ${program}-${number} COMMAND ${program} --gtest_shuffle)
      set_tests_properties(${program}-${number} PROPERTIES ENVIRONMENT
                           "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endforeach()
endfunction()

function(kivora_qtest name)
  cmake_parse_arguments(T "XVFB;XVFB_WM;THREAD_TOO" "WRAP" "SOURCES;LIBS" ${ARGN})
  set(runner "")
  if(T_XVFB_WM)
    set(runner ${PROJECT_SOURCE_DIR}/scripts/with-xvfb-wm)
  elseif(T_XVFB)
    set(runner ${PROJECT_SOURCE_DIR}/scripts/with-xvfb)
  elseif(T_WRAP)
    set(runner ${PROJECT_SOURCE_DIR}/scripts/${T_WRAP})
  endif()
  set(programs ${name})
  if(T_THREAD_TOO)
    list(APPEND programs ${name}_tsan)
  endif()
  foreach(program IN LISTS programs)
    add_executable(${program} ${T_SOURCES})
    # One test file and its moc: nothing to batch, and its types would leak into a batch.
    set_target_properties(${program} PROPERTIES UNITY_BUILD OFF)
    kivora_test_libraries(${program} ${T_LIBS} Qt6::Test)
    kivora_test_code(${program})
    kivora_qtest_headers(${program})
    target_compile_definitions(${program} PRIVATE KIVORA_SCRIPTS="${PROJECT_SOURCE_DIR}/scripts")
    add_test(NAME ${program} COMMAND ${runner} $<TARGET_FILE:${program}>)
    if(NOT T_XVFB AND NOT T_XVFB_WM)
      set_tests_properties(${program} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
  endforeach()
endfunction()

# Links a test program with its libraries, the ThreadSanitizer copies for a <name>_tsan one,
# and gives it the fixtures. KIVORA_SANITIZED tells whether it links a sanitized copy, whose
# flags its own code then takes; such a program gets the sanitizers' settings too.
function(kivora_test_libraries program)
  set(libs ${ARGN})
  if(program MATCHES "_tsan$")
    list(TRANSFORM libs REPLACE "_san$" "_tsan")
  endif()
  target_link_libraries(${program} PRIVATE ${libs})
  set(sanitized OFF)
  if(KIVORA_SANITIZE AND libs MATCHES "_t?san(;|$)")
    set(sanitized ON)
    target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fixtures/SanitizerOptions.cpp)
    target_compile_definitions(${program} PRIVATE
                               KIVORA_TSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  endif()
  set_target_properties(${program} PROPERTIES KIVORA_SANITIZED ${sanitized})
  target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fixtures)
  target_compile_definitions(${program} PRIVATE KIVORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                                KIVORA_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# kivora_script_test(<name> <script> [args...])  a shell script registered with CTest
function(kivora_script_test name script)
  add_test(NAME ${name} COMMAND ${script} ${ARGN})
endfunction()
