# Each fuzz/*.cpp is one libFuzzer target; fuzz/corpus/<name>/ holds its seeds.
file(GLOB PXL_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(src ${PXL_FUZZERS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE managerscreens managercore pxlkit sonvik)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
# The 3D file targets draw on the device plug-in, loaded from beside them.
foreach(t fuzz_model_files fuzz_o3d_reader fuzz_bsp_map fuzz_mesh_file fuzz_piece_file)
  if(TARGET ${t})
    add_dependencies(${t} blitvane)
  endif()
endforeach()
# The saved game's target plays each accepted file's day on the sample world,
# which it writes at its start.
if(TARGET fuzz_saved_game)
  target_link_libraries(fuzz_saved_game PRIVATE worldfiles)
endif()
