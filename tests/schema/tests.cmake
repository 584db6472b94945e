kd_test(schema_tests SHARDS 1 SOURCES schema/schema_test.cpp DEPS schema)
