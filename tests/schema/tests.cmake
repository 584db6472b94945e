kd_test(schema_tests SOURCES schema/schema_test.cpp DEPS schema)
