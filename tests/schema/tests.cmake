# The company schema: its steps (two workstations at once among them), the template of the test
# fixtures, the reference data, the accounts and the balances the database keeps.
set(SCHEMA_TESTS schema/schema_test.cpp schema/plantilla_test.cpp schema/datos_referencia_test.cpp
    schema/vistas_cuentas_test.cpp schema/saldos_test.cpp)
kd_test(schema_tests SHARDS 3 COSTO 40 SOURCES ${SCHEMA_TESTS} DEPS schema)
add_dependencies(schema_tests kd_hijo_concurrente)
