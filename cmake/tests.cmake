include(GoogleTest)

add_library(nocturo_test_paths INTERFACE)
target_compile_definitions(nocturo_test_paths INTERFACE
  NOCTURO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NOCTURO_BUILD_DIR="${PROJECT_BINARY_DIR}")

nocturo_library(tests/support nocturo_app nocturo_playtest nocturo_check nocturo_desktop nocturo_test_paths GTest::gmock)

# What single folders of tests need besides.
set(content_test_libraries PkgConfig::vorbisfile)
set(services_test_libraries PkgConfig::httplib OpenSSL::SSL)
set(tools_test_libraries nocturo_baker)

# Every folder of tests is one executable, FOLDER_tests.
file(GLOB_RECURSE test_folders CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests" tests/*_test.cpp)
list(TRANSFORM test_folders REPLACE "/.*" "")
list(REMOVE_DUPLICATES test_folders)
foreach(folder IN LISTS test_folders)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "tests/${folder}/*.cpp")
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE nocturo_support GTest::gtest_main ${${folder}_test_libraries})
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endforeach()

# These run the programs themselves.
add_dependencies(abuse_tests playtest)
add_dependencies(host_tests nocturo)
add_dependencies(playtest_tests playtest)
add_dependencies(walkthroughs_tests playtest)
