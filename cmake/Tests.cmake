# One test program per folder under tests/ that holds .cpp files:
# tests/pxlkit/core -> test_pxlkit_core.
find_package(GTest REQUIRED)
file(GLOB_RECURSE PXL_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
set(PXL_TEST_DIRS)
foreach(f ${PXL_TEST_FILES})
  get_filename_component(d ${f} DIRECTORY)
  list(APPEND PXL_TEST_DIRS ${d})
endforeach()
list(REMOVE_DUPLICATES PXL_TEST_DIRS)
# Every test file includes GoogleTest: one precompiled header, built once and
# shared by all test programs, saves most of each file's compile time.
set(PXL_TEST_PCH_OWNER "")
foreach(d ${PXL_TEST_DIRS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
  string(REPLACE "/" "_" name "test_${rel}")
  file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE managerscreens managercore pxlkit sonvik GTest::gtest GTest::gtest_main)
  # Programs in a folder named xvfb need an X server: they run on a private
  # Xvfb and are reported skipped where there is none. They keep their own
  # compile settings, so they take no share of the precompiled header.
  get_filename_component(leaf ${d} NAME)
  if(leaf STREQUAL "xvfb")
    find_package(X11)
    if(X11_FOUND)
      target_link_libraries(${name} PRIVATE X11::X11)
      target_compile_definitions(${name} PRIVATE PXL_HAVE_X11=1)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/xvfb-test.sh $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    if(PXL_TEST_PCH_OWNER)
      target_precompile_headers(${name} REUSE_FROM ${PXL_TEST_PCH_OWNER})
    else()
      target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <cstdint> <cstring> <functional> <string> <vector>)
      set(PXL_TEST_PCH_OWNER ${name})
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
  # The tools' tests run the built tools.
  if(name STREQUAL "test_tools")
    add_dependencies(${name} season makeworld pxldemo scene3d blitvane)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "PXL_SOURCE_DIR=${CMAKE_SOURCE_DIR};PXL_BINARY_DIR=${CMAKE_BINARY_DIR}")
endforeach()

# The device plug-in's tests drive its device class directly and load the module.
if(TARGET test_blitvane)
  target_sources(test_blitvane PRIVATE $<TARGET_OBJECTS:blitvane_core>)
  add_dependencies(test_blitvane blitvane)
endif()
# The 3D engine's tests draw on the device plug-in, loaded from beside them.
if(TARGET test_pxlkit_engine3d)
  add_dependencies(test_pxlkit_engine3d blitvane)
endif()
if(TARGET test_tools_xvfb)
  add_dependencies(test_tools_xvfb pxldemo blitvane)
endif()
# The end-to-end runs start the built game; both copy one sample world,
# written once per test run.
if(TARGET test_manager_e2e)
  add_test(NAME e2e_world
           COMMAND sh -c "rm -rf e2e-world e2e-world.part && \"$0\" e2e-world.part && \"$1\" e2e-world.part && mv e2e-world.part e2e-world"
                   $<TARGET_FILE:makeworld> $<TARGET_FILE:makefonts>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e_world PROPERTIES FIXTURES_SETUP e2e_world)
endif()
foreach(t test_manager_e2e test_manager_e2e_xvfb test_manager_e2e_season)
  if(TARGET ${t})
    add_dependencies(${t} manager blitvane makeworld makefonts)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "PXL_WORLD_DIR=${CMAKE_BINARY_DIR}/e2e-world")
    set_tests_properties(${t} PROPERTIES FIXTURES_REQUIRED e2e_world)
  endif()
endforeach()
# The whole season compares its end with the season tool's.
if(TARGET test_manager_e2e_season)
  add_dependencies(test_manager_e2e_season season)
endif()
if(TARGET test_blitvane_xvfb)
  add_dependencies(test_blitvane_xvfb blitvane)
endif()
