# Each bench/*.cpp is one Google Benchmark program.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB PXL_BENCHES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(src ${PXL_BENCHES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    # worldfiles: the programs write the sample fonts, which FreeType draws.
    target_link_libraries(bench_${name} PRIVATE worldfiles managerscreens managercore pxlkit sonvik benchmark::benchmark
                          benchmark::benchmark_main)
  endforeach()
endif()
if(TARGET bench_blitvane)
  target_sources(bench_blitvane PRIVATE $<TARGET_OBJECTS:blitvane_core>)
endif()
# The program and the 3D benchmarks draw on the device plug-in, loaded from
# beside them: without it the program never starts.
foreach(src ${PXL_BENCHES})
  get_filename_component(name ${src} NAME_WE)
  if(TARGET bench_${name} AND NOT name STREQUAL "blitvane")
    add_dependencies(bench_${name} blitvane)
  endif()
endforeach()
