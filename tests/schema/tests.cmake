kd_test(schema_tests SHARDS 1 SOURCES schema/schema_test.cpp DEPS schema)
add_dependencies(schema_tests kd_hijo_concurrente)
