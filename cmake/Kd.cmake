# Shared build rules: warnings, the two precompiled-header bases and the helpers that declare a
# library of src/, its tests and the program.

set(KD_WARNINGS -Wall -Wextra -Wshadow -Wsuggest-override -Winvalid-pch)

# Precompiled headers. Every target of one kind links the same Qt modules, so the defines match
# and one header build serves them all.
set(KD_QT_CORE Qt6::Core Qt6::Sql Qt6::Network)
set(KD_QT_UI ${KD_QT_CORE} Qt6::Gui Qt6::Widgets Qt6::PrintSupport)

add_library(kd_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kd_pch_core PUBLIC ${KD_QT_CORE})
target_compile_options(kd_pch_core PRIVATE ${KD_WARNINGS})
target_precompile_headers(kd_pch_core PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_core.h)

add_library(kd_pch_ui STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kd_pch_ui PUBLIC ${KD_QT_UI})
target_compile_options(kd_pch_ui PRIVATE ${KD_WARNINGS})
target_precompile_headers(kd_pch_ui PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_ui.h)

# Tests: the UI modules, Qt Test and GoogleTest, with the GoogleTest headers precompiled too.
# (Created from tests/, where GTest has been found.)
function(kd_test_pch)
  add_library(kd_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  target_link_libraries(kd_pch_test PUBLIC ${KD_QT_UI} Qt6::Test GTest::gtest GTest::gmock)
  target_compile_options(kd_pch_test PRIVATE ${KD_WARNINGS})
  target_precompile_headers(kd_pch_test PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_test.h)
endfunction()

# kd_library(<name> [UI] SOURCES ... DEPS ...)
# A library of src/. Without UI it may not use QtWidgets; the build checks that by not linking it.
function(kd_library name)
  cmake_parse_arguments(A "UI" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES)
    # A folder whose library is declared before its first source lands.
    set(A_SOURCES ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${KD_WARNINGS})
  if(A_UI)
    target_link_libraries(${name} PUBLIC ${KD_QT_UI} ${A_DEPS})
    target_precompile_headers(${name} REUSE_FROM kd_pch_ui)
  else()
    target_link_libraries(${name} PUBLIC ${KD_QT_CORE} ${A_DEPS})
    target_precompile_headers(${name} REUSE_FROM kd_pch_core)
  endif()
endfunction()

# kd_test(<name> SOURCES ... DEPS ...)
# One GoogleTest executable, run by ctest. Tests always have the UI modules (offscreen platform).
function(kd_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES)
    set(A_SOURCES ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${KD_WARNINGS})
  target_link_libraries(${name} PRIVATE kdtest ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM kd_pch_test)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()
