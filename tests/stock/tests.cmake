# The stock: the article loading filters, the replenishment family choice, the user's warehouses, the
# grid cell editor, the import dispatch, unit equivalences and lots (both engines where the database
# is involved), and the windows offscreen.
set(STOCK_TESTS stock/filtros_carga_test.cpp stock/filtro_reposicion_test.cpp stock/tozijix2_stock_test.cpp
    stock/editor_grilla_test.cpp stock/despacho_test.cpp stock/depositos_usuario_test.cpp
    stock/dialogos_lotes_test.cpp)
kd_test(stock_tests SOURCES ${STOCK_TESTS} DEPS stock schema)
set(STOCK_TESTS_UI stock/ventanas_stock_test.cpp)
kd_test(stock_ui_tests SOURCES ${STOCK_TESTS_UI} DEPS stock_ui schema)
