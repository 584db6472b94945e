# The article loading filters, the replenishment family choice and the user's warehouses: their rules
# (both engines where the database is involved) and the filters' windows offscreen.
set(STOCK_PRUEBAS stock/filtros_carga_test.cpp stock/filtro_reposicion_test.cpp stock/tozijix2_stock_test.cpp)
# The grid cell editor, the import dispatch and unit equivalence prompts.
list(APPEND STOCK_PRUEBAS stock/editor_grilla_test.cpp stock/despacho_test.cpp)
list(APPEND STOCK_PRUEBAS stock/depositos_usuario_test.cpp) # the user's warehouse, warehouses of a business unit
list(APPEND STOCK_PRUEBAS stock/dialogos_lotes_test.cpp) # lot and serial entry, position and lot picking
kd_test(stock_tests SOURCES ${STOCK_PRUEBAS} DEPS stock schema)
kd_test(stock_ui_tests SOURCES stock/ventanas_stock_test.cpp DEPS stock_ui schema)
