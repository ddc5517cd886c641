# Shared helpers for the project's targets.

# One precompiled wx header shared by every library that uses wx windows, so
# the heavy wx headers are parsed once per build.
add_library(kv_wxpch STATIC "${CMAKE_CURRENT_LIST_DIR}/wxpch.cpp")
target_link_libraries(kv_wxpch PUBLIC ${wxWidgets_LIBRARIES})
target_include_directories(kv_wxpch SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(kv_wxpch PUBLIC ${wxWidgets_DEFINITIONS})
target_compile_options(kv_wxpch PUBLIC ${wxWidgets_CXX_FLAGS})
target_precompile_headers(kv_wxpch PRIVATE <wx/wxprec.h>)

# wx base without its window part: a library below the windows is compiled
# with wxUSE_GUI=0 (privately, as wx builds its own base library), which
# turns every window class off, so a window header included there fails the
# build; and it links the base library only.
add_library(kv_wxbase STATIC "${CMAKE_CURRENT_LIST_DIR}/wxpch.cpp")
target_link_libraries(kv_wxbase PUBLIC ${KV_WXBASE_LIBRARIES})
target_include_directories(kv_wxbase SYSTEM PUBLIC ${KV_WXBASE_INCLUDE_DIRS})
target_compile_definitions(kv_wxbase PUBLIC ${KV_WXBASE_DEFINITIONS})
target_compile_definitions(kv_wxbase PRIVATE wxUSE_GUI=0)
target_compile_options(kv_wxbase PUBLIC ${KV_WXBASE_CXX_FLAGS})
target_precompile_headers(kv_wxbase PRIVATE <wx/wxprec.h>)

# kv_closed_shared_library(target): a shared library of the build shows only
# its own calls (the static libraries inside keep theirs to themselves) and
# resolves every symbol at its own link. Not under clang's sanitizers: clang
# leaves their runtimes to the program, so the library's calls into them
# resolve when the program loads it.
function(kv_closed_shared_library target)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (KV_FUZZ OR KV_SANITIZE)))
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Libraries that must stay below the windows, checked by kv_check_gui_free.
set_property(GLOBAL PROPERTY KV_GUI_FREE_LIBRARIES "")

# kv_library(name [WX | BASE] [DEPS lib...]): a static library of every .cpp
# in the calling folder. WX links the whole of wxWidgets and reuses the shared
# precompiled header; BASE links wx base only, with wxUSE_GUI=0. A library
# without WX is GUI-free and is checked to link without the window libraries.
function(kv_library name)
  cmake_parse_arguments(ARG "WX;BASE" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A folder whose code has not landed yet still offers its headers.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_WX)
    target_link_libraries(${name} PUBLIC kv_wxpch)
    target_precompile_headers(${name} REUSE_FROM kv_wxpch)
  else()
    if(ARG_BASE)
      target_link_libraries(${name} PUBLIC kv_wxbase)
      target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
      target_precompile_headers(${name} REUSE_FROM kv_wxbase)
    endif()
    set_property(GLOBAL APPEND PROPERTY KV_GUI_FREE_LIBRARIES ${name})
  endif()
endfunction()

# Links every object of each GUI-free library into a program of its own with
# wx base as the only wx library: a window symbol anywhere in them fails the
# build. Called once after all libraries are defined.
function(kv_check_gui_free)
  get_property(libraries GLOBAL PROPERTY KV_GUI_FREE_LIBRARIES)
  foreach(library ${libraries})
    set(checker gui_free_${library})
    add_executable(${checker} "${CMAKE_SOURCE_DIR}/cmake/GuiFreeMain.cpp")
    target_link_libraries(${checker} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${checker} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gui-free")
  endforeach()
endfunction()

# What runs a windowed test program (on a display of its own), and what runs
# every other test program (and the sessions under a window manager); both
# give the program a home of its own.
set(KV_GUI_TEST_LAUNCHER "${CMAKE_SOURCE_DIR}/tests/support/gui/OnOwnDisplay.sh")
set(KV_TEST_LAUNCHER "${CMAKE_SOURCE_DIR}/tests/support/OwnHome.sh")

# The test programs built from GUI-free libraries alone, whose tests are
# labelled unit: the target unit_tests builds them without the window layers
# (kv_unit_tests_target, called once after all tests are defined).
set_property(GLOBAL PROPERTY KV_UNIT_TEST_PROGRAMS "")
function(kv_unit_test_program name)
  set_property(GLOBAL APPEND PROPERTY KV_UNIT_TEST_PROGRAMS ${name})
endfunction()
function(kv_unit_tests_target)
  get_property(programs GLOBAL PROPERTY KV_UNIT_TEST_PROGRAMS)
  add_custom_target(unit_tests DEPENDS ${programs})
endfunction()

# kv_test(name [GUI] [TIMEOUT seconds] DEPS lib...): one GoogleTest binary of
# every .cpp in the calling folder. GUI tests start a wx application around the
# tests and are labelled gui; the others are tests of GUI-free libraries,
# labelled unit. TIMEOUT limits each test of the binary (KV_TEST_SLOWNESS times
# as long in the sanitizer build).
function(kv_test name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(limit)
  if(ARG_TIMEOUT)
    math(EXPR seconds "${ARG_TIMEOUT} * ${KV_TEST_SLOWNESS}")
    set(limit TIMEOUT ${seconds})
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kv_testsupport kv_guitestmain)
    set(labels gui)
    # Each windowed test runs on a virtual display that no test running at
    # the same time shares, so that they run side by side without taking the
    # keyboard focus from one another (the launcher keeps a pool of them).
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${KV_GUI_TEST_LAUNCHER}")
  else()
    target_link_libraries(${name} PRIVATE kv_testsupport GTest::gtest_main)
    set(labels unit)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${KV_TEST_LAUNCHER}")
    kv_unit_test_program(${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${labels} ${limit})
endfunction()
