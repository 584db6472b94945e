# The renumbering form, its tests in the folders of src/renumbering: the fields, the run and the
# destination proposal; the stock re-linking and the accounting lookups; on both engines.
set(RENUMBERING_TESTS_FORMULARIO renumbering/formulario/estado_renumera_test.cpp)
set(RENUMBERING_TESTS_GRABACION renumbering/grabacion/revinculacion_stock_test.cpp
    renumbering/grabacion/consultas_contables_test.cpp renumbering/grabacion/movimiento_renumera_test.cpp)
kd_test(renumbering_tests SOURCES ${RENUMBERING_TESTS_FORMULARIO} ${RENUMBERING_TESTS_GRABACION}
  DEPS renumbering schema)
