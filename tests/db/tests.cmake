kd_test(db_tests
  SOURCES
    db/db_dll_apertura_test.cpp
  DEPS db db_ui schema)
