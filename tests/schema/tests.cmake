kd_test(schema_tests SHARDS 1 SOURCES schema/schema_test.cpp DEPS schema)
add_dependencies(schema_tests kd_hijo_concurrente)
target_sources(schema_tests PRIVATE schema/plantilla_test.cpp) # the company schema's template of the test fixtures
target_sources(schema_tests PRIVATE schema/datos_referencia_test.cpp) # the reference data step: new company, once per version, a company's own rows
target_sources(schema_tests PRIVATE schema/vistas_cuentas_test.cpp) # the customers and suppliers of a company in use moved into the accounts
target_sources(schema_tests PRIVATE schema/saldos_test.cpp) # the balances kept by the database follow every writer
