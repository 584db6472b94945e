set(CUSTOMERS_PRUEBAS customers/saldos_test.cpp) # account balance on the main database, the point-of-sale server and its accumulator; special accounts; on both engines
list(APPEND CUSTOMERS_PRUEBAS customers/aplicaciones_test.cpp) # the release of a cancelled invoice's origins by its credit note, on both engines
kd_test(customers_tests SOURCES ${CUSTOMERS_PRUEBAS} DEPS customers schema)
