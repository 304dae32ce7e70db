# One test program per area of the tree, so that the sanitizer links and the
# sample world's generation are paid a dozen times, not once per folder:
# tests/platform/** -> test_platform, tests/manager/club/** -> test_manager_club.
# A folder listed in PXL_TEST_SPLIT gives each of its subfolders a program of
# its own (and its own files one more). A folder named xvfb is always a
# program of its own: it runs on a private X server. New folders need no edit.
find_package(GTest REQUIRED)
# pxlkit's and the screens' folders keep programs of their own: their tests
# share the font registry, the colour tables, the main window and the files
# of one working folder, and together they hang or fail.
set(PXL_TEST_SPLIT manager manager/competitions pxlkit manager/screens manager/screens/club
    manager/screens/competitions manager/screens/team manager/screens/transfers)

# The fixtures under tests/support/ that are compiled, not only included:
# one library that every test program links.
file(GLOB PXL_TEST_SUPPORT_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(pxl_testsupport STATIC ${PXL_TEST_SUPPORT_SRC})
target_include_directories(pxl_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(pxl_testsupport PUBLIC worldfiles managerscreens managercore pxlkit sonvik)
# Optimised like the libraries: it copies and checks the sample world for
# every test.
target_compile_options(pxl_testsupport PRIVATE ${PXL_LIBRARY_OPT})

# The main of every test program that has none of its own: it fixes the seed
# of the careers the tests play (tests/support/FixedSeed.h).
add_library(pxl_testmain STATIC tests/support/programs/test_main.cpp)
target_include_directories(pxl_testmain PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(pxl_testmain PUBLIC GTest::gtest)

# The sample world every test program copies, written once per test run by
# the fixture below instead of once by each program (tests/support/SampleWorld.h).
add_executable(sample_world tests/support/programs/sample_world.cpp)
target_link_libraries(sample_world PRIVATE pxl_testsupport)
add_test(NAME sample_world
         COMMAND sh -c "rm -rf sample-world sample-world.part && \"$0\" sample-world.part && mv sample-world.part sample-world"
                 $<TARGET_FILE:sample_world>
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(sample_world PROPERTIES FIXTURES_SETUP sample_world COST 1000)

# The program a test folder belongs to (its path under tests/, "/" -> "_").
function(pxl_test_program rel out)
  string(REPLACE "/" ";" parts "${rel}")
  list(GET parts -1 leaf)
  if(leaf STREQUAL "xvfb")
    set(group "${rel}")
  else()
    list(GET parts 0 group)
    list(LENGTH parts depth)
    set(i 1)
    while(i LESS depth)
      list(FIND PXL_TEST_SPLIT "${group}" split)
      if(split EQUAL -1)
        break()
      endif()
      list(GET parts ${i} next)
      set(group "${group}/${next}")
      math(EXPR i "${i} + 1")
    endwhile()
  endif()
  string(REPLACE "/" "_" name "test_${group}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE PXL_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
list(FILTER PXL_TEST_FILES EXCLUDE REGEX "/tests/support/")
set(PXL_TEST_PROGRAMS)
foreach(f ${PXL_TEST_FILES})
  get_filename_component(d ${f} DIRECTORY)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
  pxl_test_program("${rel}" name)
  list(APPEND PXL_TEST_PROGRAMS ${name})
  list(APPEND PXL_SOURCES_${name} ${f})
  if(rel MATCHES "(^|/)xvfb$")
    set(PXL_XVFB_${name} ON)
  endif()
endforeach()
list(REMOVE_DUPLICATES PXL_TEST_PROGRAMS)

# Every test file includes GoogleTest: one precompiled header, built once and
# shared by all test programs, saves most of each file's compile time.
set(PXL_TEST_PCH_OWNER "")
# Under PXL_UNITY the test programs, too, compile their files in batches, so
# the project's headers are parsed once a batch instead of once a file. A
# file's own helpers, constants and types (in its unnamed namespace) then share
# one translation unit with those of the other files of its program: their
# names must differ across the whole program, not only across a batch, as the
# batches regroup whenever a file comes or goes. 16 measured a little faster
# than 8, and halves the test objects' compile time against file by file.
set(PXL_TEST_UNITY_BATCH 16 CACHE STRING "Test files in one unity batch")
# The longest programs run as several CTest entries, each a GoogleTest shard of
# the same program, so a parallel run does not wait on one long tail.
set(PXL_TEST_SHARDS test_manager_e2e=4 test_manager_app=4 test_tools=3 test_manager_club=2
    test_manager_e2e_xvfb=2)
# A clean clone has no timings yet: the long ones are started first, the
# game's Xvfb program before all (it mostly waits on the real clock).
set(PXL_TEST_COSTS test_manager_e2e_xvfb=200 test_manager_e2e=150 test_manager_app=130 test_tools=80
    test_manager_screens_competitions_cups=60 test_manager_competitions_europe_special=50)
function(pxl_test_names program out)
  set(names ${program})
  foreach(entry ${PXL_TEST_SHARDS})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 p)
    list(GET pair 1 n)
    if(p STREQUAL program)
      set(names)
      math(EXPR last "${n} - 1")
      foreach(i RANGE ${last})
        list(APPEND names ${program}_shard${i})
      endforeach()
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
# Under the sanitizers the test programs' own files keep every check but
# UndefinedBehaviorSanitizer's vptr, and leave out the line tables. A test
# file compiles its own copies of the libraries' inline and template code
# (the saved game reader's reads, CLista<T>), and the linker may take those
# copies for the libraries' calls too, so they stay checked. With the vptr
# check these unoptimised files took half again their compile time, without
# it 5 % more (README, "The sanitizers' reach"); GoogleTest names a failed
# check's file and line itself.
set(PXL_TEST_OWN_OPT)
if(PXL_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(PXL_TEST_OWN_OPT -fno-sanitize=vptr -g0)
endif()
foreach(name ${PXL_TEST_PROGRAMS})
  add_executable(${name} ${PXL_SOURCES_${name}})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${PXL_TEST_OWN_OPT})
  if(PXL_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PXL_TEST_UNITY_BATCH})
    # GCC takes a batch's files for headers, and so warns of every test
    # class whose fixture sits in its file's anonymous namespace.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  target_link_libraries(${name} PRIVATE pxl_testsupport managerscreens managercore pxlkit sonvik
                        GTest::gtest pxl_testmain)
  # Programs in a folder named xvfb need an X server: they run on a private
  # Xvfb and are reported skipped where there is none. They keep their own
  # compile settings, so they take no share of the precompiled header.
  if(PXL_XVFB_${name})
    find_package(X11)
    if(X11_FOUND)
      target_link_libraries(${name} PRIVATE X11::X11)
      target_compile_definitions(${name} PRIVATE PXL_HAVE_X11=1)
    endif()
    # Each shard on an X server of its own.
    pxl_test_names(${name} tests)
    list(LENGTH tests count)
    set(index 0)
    foreach(t ${tests})
      add_test(NAME ${t} COMMAND ${CMAKE_SOURCE_DIR}/scripts/xvfb-test.sh $<TARGET_FILE:${name}>
               WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(${t} PROPERTIES SKIP_RETURN_CODE 77)
      if(count GREATER 1)
        set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
  else()
    if(PXL_TEST_PCH_OWNER)
      target_precompile_headers(${name} REUSE_FROM ${PXL_TEST_PCH_OWNER})
    else()
      # With the standard headers the fixtures read (<filesystem> alone costs a
      # test file more than a second).
      target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${PXL_STD_PCH} <array> <chrono> <filesystem>
                                <fstream> <map> <set> <sstream> <thread> <utility>)
      set(PXL_TEST_PCH_OWNER ${name})
    endif()
    pxl_test_names(${name} tests)
    list(LENGTH tests count)
    set(index 0)
    foreach(t ${tests})
      add_test(NAME ${t} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      if(count GREATER 1)
        set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
  endif()
  pxl_test_names(${name} tests)
  foreach(entry ${PXL_TEST_COSTS})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 p)
    list(GET pair 1 c)
    if(p STREQUAL name)
      set_tests_properties(${tests} PROPERTIES COST ${c})
    endif()
  endforeach()
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "PXL_SOURCE_DIR=${CMAKE_SOURCE_DIR};PXL_BINARY_DIR=${CMAKE_BINARY_DIR};PXL_SAMPLE_WORLD=${CMAKE_BINARY_DIR}/sample-world")
  set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED sample_world)
  add_dependencies(${name} sample_world)
endforeach()

# The tools' tests run the built tools.
if(TARGET test_tools)
  add_dependencies(test_tools season makeworld makefonts pxldemo scene3d blitvane)
endif()
# The device plug-in's tests drive its device class directly and load the module.
if(TARGET test_blitvane)
  target_sources(test_blitvane PRIVATE $<TARGET_OBJECTS:blitvane_core>)
  add_dependencies(test_blitvane blitvane)
endif()
# The 3D engine's tests draw on the device plug-in, loaded from beside them.
if(TARGET test_pxlkit)
  add_dependencies(test_pxlkit blitvane)
endif()
if(TARGET test_tools_xvfb)
  add_dependencies(test_tools_xvfb pxldemo blitvane)
endif()
# The end-to-end runs start the built game; both copy one world with its
# fonts in one folder, the sample world of the run put together (what
# `makeworld DIR 1` and `makefonts DIR` write, byte for byte) rather than
# written again: that took some 20 CPU-seconds under the sanitizers.
if(TARGET test_manager_e2e)
  add_test(NAME e2e_world
           COMMAND sh -c "rm -rf e2e-world e2e-world.part && cp -R sample-world/world e2e-world.part && cp -R sample-world/fonts/. e2e-world.part && mv e2e-world.part e2e-world"
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e_world PROPERTIES FIXTURES_SETUP e2e_world FIXTURES_REQUIRED sample_world)
  # The whole season compares its end with the season tool's.
  add_dependencies(test_manager_e2e season)
endif()
foreach(t test_manager_e2e test_manager_e2e_xvfb)
  if(TARGET ${t})
    add_dependencies(${t} manager blitvane makeworld makefonts)
    pxl_test_names(${t} tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "PXL_WORLD_DIR=${CMAKE_BINARY_DIR}/e2e-world")
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED e2e_world)
  endif()
endforeach()
if(TARGET test_blitvane_xvfb)
  add_dependencies(test_blitvane_xvfb blitvane)
endif()
