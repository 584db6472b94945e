set(PAYMENTS_PRUEBAS payments/recibos_test.cpp) # the receipt print work table and its report values on both engines
list(APPEND PAYMENTS_PRUEBAS payments/recibos_lineas_test.cpp) # its payment lines, the account tests, a cash invoice's payment means
list(APPEND PAYMENTS_PRUEBAS payments/recibo_impreso_test.cpp) # a cash receipt printed with its template, PDF read back
list(APPEND PAYMENTS_PRUEBAS payments/formularios_pago_test.cpp) # the rate and card forms' rules, the currency list on both engines
list(APPEND PAYMENTS_PRUEBAS payments/conversion_asiento_test.cpp) # the currency conversion of an entry, run on both engines
list(APPEND PAYMENTS_PRUEBAS payments/cuotas_tarjeta_test.cpp) # the card instalments rules on both engines
list(APPEND PAYMENTS_PRUEBAS payments/percepciones_provincia_test.cpp) # the perception entry rules on both engines
kd_test(payments_tests SHARDS 1 SOURCES ${PAYMENTS_PRUEBAS} DEPS payments output_ui schema)
# The receipt template the program ships, which the receipt print test prints.
target_compile_definitions(payments_tests PRIVATE KD_FORMULARIO_RECIBO="${CMAKE_SOURCE_DIR}/app/informes/recibo.json")
# The rate and card windows offscreen, through the payment prompts and the totals dialog's payment row.
kd_test(payments_ui_tests SOURCES payments/ventanas_pago_test.cpp DEPS payments_ui sales schema)
