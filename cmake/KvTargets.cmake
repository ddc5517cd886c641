# Shared helpers for the project's targets.

# One precompiled wx header shared by every library that uses wx, so the
# heavy wx headers are parsed once per build.
add_library(kv_wxpch STATIC "${CMAKE_CURRENT_LIST_DIR}/wxpch.cpp")
target_link_libraries(kv_wxpch PUBLIC ${wxWidgets_LIBRARIES})
target_include_directories(kv_wxpch SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(kv_wxpch PUBLIC ${wxWidgets_DEFINITIONS})
target_compile_options(kv_wxpch PUBLIC ${wxWidgets_CXX_FLAGS})
target_precompile_headers(kv_wxpch PRIVATE <wx/wxprec.h>)

# kv_library(name [WX] [DEPS lib...]): a static library of every .cpp in the
# calling folder. WX links wxWidgets and reuses the shared precompiled header.
function(kv_library name)
  cmake_parse_arguments(ARG "WX" "" "DEPS" ${ARGN})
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
  endif()
endfunction()

# kv_test(name [GUI] DEPS lib...): one GoogleTest binary of every .cpp in the
# calling folder. GUI tests start a wx application around the tests and are
# labelled so that they are run under a virtual display.
function(kv_test name)
  cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kv_testsupport)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kv_guitestmain)
    set(labels gui)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(labels unit)
  endif()
  if(ARG_GUI)
    # Windowed tests share one virtual display; run them one at a time so
    # that no test's window takes the keyboard focus from another's.
    set(lock RESOURCE_LOCK display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${labels} ${lock})
endfunction()
