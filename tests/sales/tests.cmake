set(SALES_PRUEBAS sales/arranque_ventas_test.cpp sales/tipos_comprobante_test.cpp sales/disposicion_ventas_test.cpp) # launch flags, "@" keys, settings, type list, FNTC, layout
list(APPEND SALES_PRUEBAS sales/frmmvvadoza_estado_test.cpp) # the form's state: header fields, FNTC, type shortcuts
list(APPEND SALES_PRUEBAS sales/carga_ventas_test.cpp) # the first half of the load
list(APPEND SALES_PRUEBAS sales/estado_totales_test.cpp) # the totals dialog's calculation
list(APPEND SALES_PRUEBAS sales/percepcion_test.cpp) # customer perception rate: register files, service answer, the run
kd_test(sales_tests SOURCES ${SALES_PRUEBAS} DEPS sales schema)
set(SALES_UI_PRUEBAS sales/frmmvvadoza_test.cpp) # the sales form offscreen
kd_test(sales_ui_tests SOURCES ${SALES_UI_PRUEBAS} DEPS sales_ui schema)
