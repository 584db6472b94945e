# The article loading filters and the replenishment family choice: their rules (both engines where
# the database is involved) and their windows offscreen.
set(STOCK_PRUEBAS stock/filtros_carga_test.cpp stock/filtro_reposicion_test.cpp stock/tozijix2_stock_test.cpp)
kd_test(stock_tests SOURCES ${STOCK_PRUEBAS} DEPS stock schema)
kd_test(stock_ui_tests SOURCES stock/ventanas_stock_test.cpp DEPS stock_ui schema)
