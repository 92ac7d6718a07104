# pelorin_library(NAME DEPS dep...) — one static library per source folder, sources globbed.
function(pelorin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  add_library(pelorin_${name} STATIC ${srcs})
  target_include_directories(pelorin_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(pelorin_${name} PUBLIC ${ARG_DEPS})
endfunction()

# pelorin_test(NAME DIR dir DEPS dep...) — one GoogleTest executable per test folder.
function(pelorin_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} pelorin_testkit GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PELORIN_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;PELORIN_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
endfunction()
