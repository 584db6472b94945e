# The renumbering form, its tests in the folders of src/renumbering: the fields, the run and the
# destination proposal; the stock re-linking and the accounting lookups; on both engines.
set(RENUMBERING_TESTS_FORMULARIO renumbering/formulario/estado_renumera_test.cpp)
set(RENUMBERING_TESTS_GRABACION renumbering/grabacion/revinculacion_stock_test.cpp
    renumbering/grabacion/consultas_contables_test.cpp renumbering/grabacion/movimiento_renumera_test.cpp)
kd_test(renumbering_tests SOURCES ${RENUMBERING_TESTS_FORMULARIO} ${RENUMBERING_TESTS_GRABACION}
  DEPS renumbering schema)
# A second renumbering workstation, for the tests of two moves onto one key.
add_executable(kd_hijo_renumera renumbering/hijo_renumera.cpp)
target_compile_options(kd_hijo_renumera PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_renumera PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_renumera PRIVATE renumbering PkgConfig::SQLITE3)
add_dependencies(renumbering_tests kd_hijo_renumera)
