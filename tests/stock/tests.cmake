set(STOCK_PRUEBAS stock/depositos_usuario_test.cpp) # the user's warehouse, warehouses of a business unit
kd_test(stock_tests SOURCES ${STOCK_PRUEBAS} DEPS stock schema)
