set(PAYMENTS_PRUEBAS payments/recibos_test.cpp) # the receipt print work table and its report values on both engines
kd_test(payments_tests SHARDS 1 SOURCES ${PAYMENTS_PRUEBAS} DEPS payments schema)
