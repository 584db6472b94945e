kd_test(util_tests
  SOURCES
    util/errores_test.cpp
    util/formato_test.cpp
    util/acciones_test.cpp
    util/constructores_test.cpp
    util/scripts_test.cpp
  DEPS util schema)
