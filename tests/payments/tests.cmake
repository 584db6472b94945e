set(PAYMENTS_PRUEBAS payments/recibos_test.cpp) # the receipt print work table and its report values on both engines
list(APPEND PAYMENTS_PRUEBAS payments/recibos_lineas_test.cpp) # its payment lines, the account tests, a cash invoice's payment means
kd_test(payments_tests SHARDS 1 SOURCES ${PAYMENTS_PRUEBAS} DEPS payments schema)
