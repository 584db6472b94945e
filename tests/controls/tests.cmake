# The controls: the command bar, the code search, the date-range control and the data sheet; their
# rules, and their windows offscreen.
set(CONTROLS_TESTS controls/modutiljixbar_test.cpp controls/barrautiljix_test.cpp
    controls/barrautiljix_disposicion_test.cpp controls/barrautiljix_propiedades_test.cpp
    controls/busqueda_reglas_test.cpp controls/busqueda_base_test.cpp controls/busqueda_contiene_test.cpp)
kd_test(controls_tests SOURCES ${CONTROLS_TESTS} DEPS controls schema)
add_dependencies(controls_tests kd_hijo_concurrente)
set(CONTROLS_TESTS_UI controls/utiljix_test.cpp controls/busquedacodigo_test.cpp controls/fhocx_test.cpp
    controls/frmplanilladatos_test.cpp)
kd_test(controls_ui_tests SOURCES ${CONTROLS_TESTS_UI} DEPS controls_ui schema)
