# nubo_library(NAME DIR DEPS...): one target per source folder, sources found by glob.
function(nubo_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${NUBO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# nubo_test(NAME DIR DEPS...): one GoogleTest binary for a test folder.
function(nubo_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/pin_gl_drivers.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${NUBO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock ${CMAKE_DL_LIBS})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;NUBO_ASSETS=${PROJECT_SOURCE_DIR}/assets;NUBO_BAKED=${PROJECT_BINARY_DIR}/baked")
endfunction()
