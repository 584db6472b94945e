kd_test(platform_tests
  SOURCES
    platform/valor_test.cpp
  DEPS platform)
