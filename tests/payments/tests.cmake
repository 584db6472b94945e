# The payments: the receipt's print work table, lines and printed template, the payment forms' rules
# and the currency conversion, on both engines; the rate and card windows offscreen.
set(PAYMENTS_TESTS payments/recibos_test.cpp payments/recibos_lineas_test.cpp payments/recibo_impreso_test.cpp
    payments/formularios_pago_test.cpp payments/conversion_asiento_test.cpp payments/cuotas_tarjeta_test.cpp
    payments/percepciones_provincia_test.cpp payments/fecha_operativa_test.cpp
    payments/cierre_caja_test.cpp payments/cierre_z_test.cpp payments/salida_caja_test.cpp)
kd_test(payments_tests SHARDS 1 SOURCES ${PAYMENTS_TESTS} DEPS payments output_ui schema)
# The receipt template the program ships, which the receipt print test prints.
target_compile_definitions(payments_tests PRIVATE KD_FORMULARIO_RECIBO="${CMAKE_SOURCE_DIR}/app/informes/recibo.json"
  KD_CARPETA_INFORMES="${CMAKE_SOURCE_DIR}/app/informes")
# Through the payment prompts and the totals dialog's payment row.
set(PAYMENTS_TESTS_UI payments/ventanas_pago_test.cpp payments/ventanas_caja_test.cpp payments/ventana_salida_caja_test.cpp)
kd_test(payments_ui_tests SOURCES ${PAYMENTS_TESTS_UI} DEPS payments_ui sales schema)
# A second workstation for the cash desk day tests (opens a day or a cash box day on the test's database).
add_executable(kd_hijo_caja payments/hijo_caja.cpp)
target_compile_options(kd_hijo_caja PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_caja PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_caja PRIVATE payments PkgConfig::SQLITE3)
add_dependencies(payments_tests kd_hijo_caja)
