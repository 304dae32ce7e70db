# Each bench/*.cpp is one Google Benchmark program. Many include the world
# writer's headers (the sample world, the headless career): they link it
# through worldfiles, which brings the game's libraries and eSpeak NG for the
# staff's speech, as the tests' support library does.
file(GLOB PXL_BENCHES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
set(PXL_BENCH_LIBS worldfiles managerscreens managercore pxlkit sonvik benchmark::benchmark benchmark::benchmark_main)
# Google Benchmark's header and the standard headers the benchmarks read,
# parsed once for all of them.
set(PXL_BENCH_PCH <benchmark/benchmark.h> ${PXL_STD_PCH} <filesystem>)

if(PXL_BENCH)
  find_package(benchmark QUIET)
endif()
if(PXL_BENCH AND benchmark_FOUND)
  set(pch_owner "")
  foreach(src ${PXL_BENCHES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE ${PXL_BENCH_LIBS})
    if(pch_owner)
      target_precompile_headers(bench_${name} REUSE_FROM ${pch_owner})
    else()
      target_precompile_headers(bench_${name} PRIVATE ${PXL_BENCH_PCH})
      set(pch_owner bench_${name})
    endif()
    # The program and the 3D benchmarks draw on the device plug-in, loaded
    # from beside them: without it the program never starts.
    if(NOT name STREQUAL "blitvane")
      add_dependencies(bench_${name} blitvane)
    endif()
  endforeach()
  if(TARGET bench_blitvane)
    target_sources(bench_blitvane PRIVATE $<TARGET_OBJECTS:blitvane_core>)
  endif()
endif()

# Every benchmark's source compiled and linked into one program that is never
# run: CI builds it (scripts/test.sh), so a benchmark that no longer builds
# fails CI at the cost of one link instead of one per program. Its objects
# skip the sanitizers' instrumentation, an eighth of their compile time and
# of no use in a program that is not run.
if(PXL_BENCH_CHECK)
  find_package(benchmark REQUIRED)
  add_executable(bench_check ${PXL_BENCHES} $<TARGET_OBJECTS:blitvane_core>)
  target_link_libraries(bench_check PRIVATE ${PXL_BENCH_LIBS})
  target_precompile_headers(bench_check PRIVATE ${PXL_BENCH_PCH})
  target_compile_options(bench_check PRIVATE -g0)
  if(PXL_SANITIZE OR PXL_FUZZ)
    target_compile_options(bench_check PRIVATE -fno-sanitize=all)
  endif()
  if(PXL_UNITY)
    set_target_properties(bench_check PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endif()
