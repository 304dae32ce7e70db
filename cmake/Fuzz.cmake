# Each fuzz/*.cpp is one libFuzzer target; fuzz/corpus/<name>/ holds its seeds.
file(GLOB PXL_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(src ${PXL_FUZZERS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE managercore pxlkit sonvik)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
# The 3D file targets draw on the device plug-in, loaded from beside them.
foreach(t fuzz_model_files fuzz_o3d_reader)
  if(TARGET ${t})
    add_dependencies(${t} blitvane)
  endif()
endforeach()
