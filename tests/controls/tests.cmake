set(CONTROLS_TESTS_BARRA controls/modutiljixbar_test.cpp controls/barrautiljix_test.cpp controls/barrautiljix_disposicion_test.cpp controls/barrautiljix_propiedades_test.cpp)
set(CONTROLS_TESTS_BUSQUEDA controls/busqueda_reglas_test.cpp controls/busqueda_base_test.cpp controls/busqueda_contiene_test.cpp)
kd_test(controls_tests SOURCES ${CONTROLS_TESTS_BARRA} ${CONTROLS_TESTS_BUSQUEDA} DEPS controls schema)
set(CONTROLS_UI_TESTS_BARRA controls/utiljix_test.cpp)
set(CONTROLS_UI_TESTS_BUSQUEDA controls/busquedacodigo_test.cpp controls/fhocx_test.cpp)
set(CONTROLS_UI_TESTS_HOJA controls/frmplanilladatos_test.cpp)
kd_test(controls_ui_tests SOURCES ${CONTROLS_UI_TESTS_BARRA} ${CONTROLS_UI_TESTS_BUSQUEDA} ${CONTROLS_UI_TESTS_HOJA}
  DEPS controls_ui schema)
add_dependencies(controls_tests kd_hijo_concurrente)
