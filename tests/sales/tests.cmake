# The sales form, its tests in the folders of src/sales: the start-up and the form's state; the header
# fields; the line cells; the totals dialog; the perception rate; the save road and the writers of the
# save's statements; the windows offscreen; on both engines where they touch the database.
# errores_con_guion.cpp joins every target: a test fails on an error box it did not script.
set(SALES_TESTS_ARRANQUE sales/arranque/arranque_ventas_test.cpp sales/arranque/tipos_comprobante_test.cpp
    sales/arranque/disposicion_ventas_test.cpp sales/arranque/frmmvvadoza_estado_test.cpp
    sales/arranque/carga_ventas_test.cpp sales/arranque/orden_tabulacion_test.cpp
    sales/arranque/carga_ventas_base_test.cpp sales/arranque/consulta_f5_test.cpp
    sales/arranque/anchos_grilla_test.cpp sales/arranque/documento_blanco_test.cpp sales/arranque/punto_venta_test.cpp
    sales/arranque/lanzamiento_ventas_test.cpp sales/arranque/marco_ventas_test.cpp
    sales/arranque/opciones_carga_test.cpp sales/arranque/barra_ventas_test.cpp sales/arranque/unidad_negocio_test.cpp)
set(SALES_TESTS_TOTALES sales/totales/estado_totales_test.cpp sales/totales/modelo_totales_test.cpp
    sales/totales/modelo_totales_comandos_test.cpp sales/totales/campo_valida_totales_test.cpp
    sales/totales/modelo_totales_editor_test.cpp sales/totales/modelo_totales_pagos_test.cpp
    sales/totales/celdas_pago_test.cpp)
set(SALES_TESTS_PERCEPCION sales/percepcion/percepcion_test.cpp)
set(SALES_TESTS_ENCABEZADO sales/encabezado/campo_valida_test.cpp sales/encabezado/rama_condicion_lista_test.cpp
    sales/encabezado/encabezado_ventas_test.cpp sales/encabezado/condiciones_cliente_test.cpp
    sales/encabezado/teclas_encabezado_test.cpp sales/encabezado/numeracion_ventas_test.cpp
    sales/encabezado/rama_cuenta_test.cpp sales/encabezado/alertas_cliente_test.cpp
    sales/encabezado/encabezado_cpte_test.cpp sales/encabezado/rama_fecha_test.cpp
    sales/encabezado/rama_aplicado_test.cpp sales/encabezado/validaciones_factura_test.cpp
    sales/encabezado/chequeos_pedidos_test.cpp sales/encabezado/detalle_aplicacion_test.cpp
    sales/encabezado/rama_codigos_test.cpp sales/encabezado/rama_numero_test.cpp
    sales/encabezado/detalle_saldo_anterior_test.cpp)
set(SALES_TESTS_LINEAS sales/lineas/analisis_quenda_test.cpp sales/lineas/credito_lineas_test.cpp
    sales/lineas/celdas_tareas_test.cpp sales/lineas/rama_articulo_test.cpp sales/lineas/celdas_precios_test.cpp
    sales/lineas/linea_articulo_test.cpp sales/lineas/registro_articulo_test.cpp
    sales/lineas/llenado_articulo_test.cpp sales/lineas/precio_por_cantidad_test.cpp
    sales/lineas/descuentos_linea_test.cpp sales/lineas/precio_forzado_test.cpp sales/lineas/info_linea_test.cpp
    sales/lineas/celda_cantidad_test.cpp sales/lineas/consulta_bonos_test.cpp sales/lineas/bonos_tareas_test.cpp
    sales/lineas/precios_viaje_test.cpp)
set(SALES_TESTS_GRABACION sales/grabacion/politicas_test.cpp)
# The checks of the form's typed boxes and cells before the document is built, and the form's save
# command (no widgets).
set(SALES_TESTS_DOCUMENTO sales/formulario/datos_validos_test.cpp sales/formulario/intentos_grabar_test.cpp
    sales/formulario/grabar_ventas_test.cpp)
set(SALES_TESTS_ESCRITURA sales/escritura/cabecera_cpte_test.cpp sales/escritura/sentencias_cabecera_test.cpp
    sales/escritura/renglones_cpte_test.cpp sales/escritura/documento_venta_test.cpp
    sales/escritura/asiento_venta_test.cpp
    sales/escritura/cuentas_venta_test.cpp sales/escritura/asiento_venta_armado_test.cpp
    sales/escritura/reservas_cpte_test.cpp sales/escritura/eliminacion_cpte_test.cpp
    sales/escritura/acumulador_saldos_test.cpp sales/escritura/origen_cpte_test.cpp
    sales/escritura/tras_grabar_test.cpp sales/escritura/pasos_tras_grabar_test.cpp
    sales/escritura/datos_cpte_test.cpp sales/escritura/grabacion_cpte_test.cpp
    sales/escritura/asiento_redondeo_test.cpp sales/escritura/notas_cpte_test.cpp
    sales/escritura/recibo_contado_test.cpp sales/escritura/filtro_ocpend_test.cpp
    sales/escritura/aplicaciones_cpte_test.cpp sales/escritura/armado_script_test.cpp
    sales/escritura/aplicacion_cptes_origen_test.cpp sales/escritura/mutuales_grabacion_test.cpp
    sales/escritura/solicitud_credito_test.cpp sales/escritura/anulacion_saldos_test.cpp)
kd_test(sales_tests SHARDS 4 COSTO 55
  SOURCES sales/errores_con_guion.cpp ${SALES_TESTS_ARRANQUE} ${SALES_TESTS_TOTALES} ${SALES_TESTS_PERCEPCION}
          ${SALES_TESTS_ENCABEZADO} ${SALES_TESTS_LINEAS} ${SALES_TESTS_GRABACION} ${SALES_TESTS_ESCRITURA}
          ${SALES_TESTS_DOCUMENTO}
  DEPS sales schema)
# The sales form, its totals dialog and its small windows offscreen.
set(SALES_UI_TESTS_FORMULARIO sales/formulario/frmmvvadoza_test.cpp sales/formulario/frmmvvadoza_aplicacion_test.cpp
    sales/formulario/frmmvvadoza_numero_test.cpp sales/formulario/acciones_visor_ventas_test.cpp
    sales/formulario/frmmvvadoza_descarga_test.cpp sales/formulario/ayuda_encabezado_ui_test.cpp
    sales/formulario/frmmvvadozatotales_test.cpp sales/formulario/frmmvvadoza_validacion_test.cpp
    sales/formulario/frmmvvadoza_bonos_test.cpp sales/formulario/frmmvvadoza_precios_test.cpp
    sales/formulario/frmmvvadoza_llenado_test.cpp sales/formulario/frmmvvadoza_variantes_test.cpp
    sales/formulario/frmmvvadoza_info_linea_test.cpp sales/formulario/frmmvvadoza_linea_test.cpp
    sales/formulario/frmmvvadozatotales_comandos_test.cpp sales/formulario/frmfiltroocpend_test.cpp
    sales/formulario/frmconsultabonos_test.cpp sales/formulario/ventanas_pequenas_test.cpp
    sales/formulario/frmmvvadozatotales_campos_test.cpp sales/formulario/frmmvvadoza_blanco_test.cpp
    sales/formulario/frmmvvadoza_consulta_test.cpp sales/formulario/frmmvvadoza_lanzamiento_test.cpp
    sales/formulario/frmmvvadozatotales_pagos_test.cpp sales/formulario/frmmvvadoza_marco_test.cpp
    sales/formulario/frmmvvadoza_encabezado_test.cpp sales/formulario/frmmvvadoza_menu_test.cpp
    sales/formulario/frmmvvadoza_opciones_test.cpp sales/formulario/frmmvvadoza_quenda_test.cpp
    sales/formulario/frmmvvadoza_politicas_test.cpp sales/formulario/frmmvvadoza_credito_test.cpp
    sales/formulario/frmmvvadoza_condiciones_test.cpp sales/formulario/frmmvvadoza_precio_forzado_test.cpp
    sales/formulario/frmmvvadozatotales_editor_test.cpp sales/formulario/frmmvvadoza_condicion_lista_test.cpp
    sales/formulario/frmmvvadoza_teclas_test.cpp sales/formulario/frmmvvadoza_numeracion_test.cpp
    sales/formulario/frmmvvadoza_totales_grillas_test.cpp sales/formulario/frmmvvadoza_cuenta_test.cpp
    sales/formulario/frmmvvadoza_cuenta_orden_test.cpp sales/formulario/frmdatosreparto_test.cpp
    sales/formulario/frmmvvadoza_rapida_test.cpp sales/formulario/frmmvvadoza_barra_test.cpp
    sales/formulario/frmmvvadoza_encabezado_cpte_test.cpp sales/formulario/frmmvvadoza_datos_validos_test.cpp
    sales/formulario/frmmvvadoza_reparto_test.cpp sales/formulario/frmmvvadoza_guardado_test.cpp
    sales/formulario/frmmvvadoza_grabar_test.cpp sales/formulario/frmmvvadoza_periodo_test.cpp
    sales/formulario/frmdetallesaldoanterior_test.cpp)
kd_test(sales_ui_tests SOURCES sales/errores_con_guion.cpp ${SALES_UI_TESTS_FORMULARIO} DEPS sales_ui schema)
# The rules beside the line area: picture panel, brand quick entry, search-box results, menu commands,
# quick line entry and the grid totals; and their windows offscreen.
set(SALES_LINEAS_TESTS_ARRANQUE sales/arranque/imagen_articulo_test.cpp sales/arranque/marca_rapida_test.cpp
    sales/arranque/resultados_busqueda_test.cpp sales/arranque/menu_ventas_test.cpp)
set(SALES_LINEAS_TESTS_LINEAS sales/lineas/entrada_rapida_test.cpp sales/lineas/totales_grillas_test.cpp)
kd_test(sales_lineas_tests
  SOURCES sales/errores_con_guion.cpp ${SALES_LINEAS_TESTS_ARRANQUE} ${SALES_LINEAS_TESTS_LINEAS}
  DEPS sales util_ui schema)
set(SALES_LINEAS_UI_TESTS_FORMULARIO sales/formulario/lineas_ventas_ui_test.cpp)
kd_test(sales_lineas_ui_tests SOURCES sales/errores_con_guion.cpp ${SALES_LINEAS_UI_TESTS_FORMULARIO}
  DEPS sales_ui schema)
# A second workstation for the trip tests (saves transport delivery notes on the database the test gives it).
add_executable(kd_hijo_viaje sales/hijo_viaje.cpp)
target_compile_options(kd_hijo_viaje PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_viaje PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_viaje PRIVATE sales)
add_dependencies(sales_tests kd_hijo_viaje)
# A second workstation for the receipt tests (saves cash invoices with their receipts on the database the test gives it).
add_executable(kd_hijo_recibo sales/hijo_recibo.cpp)
target_compile_options(kd_hijo_recibo PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_recibo PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_recibo PRIVATE sales)
add_dependencies(sales_tests kd_hijo_recibo)
# The Z close of a second workstation (kd_hijo_caja, tests/payments) against a save.
add_dependencies(sales_tests kd_hijo_caja)
add_executable(kd_hijo_mutuales sales/hijo_mutuales.cpp) # a second workstation booking mutual-aid entries
target_compile_options(kd_hijo_mutuales PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_mutuales PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_mutuales PRIVATE sales)
add_dependencies(sales_tests kd_hijo_mutuales)
# The sales form's electronic document against the loopback tax agency server; the rate query against a
# loopback HTTPS peer, and its waiting window; the save of electronic invoices against the simulated
# agency: lost answers, a save killed before its commit, the access ticket, two workstations at once
# (the second-workstation program below).
set(SALES_FE_TESTS_FORMULARIO sales/formulario/frmmvvadoza_fe_test.cpp)
set(SALES_FE_TESTS_PERCEPCION sales/percepcion/consulta_rentas_test.cpp)
set(SALES_FE_TESTS_ESCRITURA sales/escritura/grabacion_fe_test.cpp)
kd_test(sales_fe_tests COSTO 20
  SOURCES sales/errores_con_guion.cpp einvoice/servidor_afip_prueba.cpp ${SALES_FE_TESTS_FORMULARIO}
          ${SALES_FE_TESTS_PERCEPCION} ${SALES_FE_TESTS_ESCRITURA}
  DEPS sales_ui einvoice_ui schema)
target_link_libraries(sales_fe_tests PRIVATE agencia_simulada PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
add_executable(kd_hijo_factura_electronica sales/hijo_factura_electronica.cpp)
target_compile_options(kd_hijo_factura_electronica PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_factura_electronica PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_factura_electronica PRIVATE sales einvoice)
add_dependencies(sales_fe_tests kd_hijo_factura_electronica)
# Discount coupons and the construction prices of a quote on both engines, the coupons' prints read back from PDF.
set(SALES_CUPONES_TESTS_ESCRITURA sales/escritura/cupones_descuento_test.cpp)
kd_test(sales_cupones_tests SOURCES ${SALES_CUPONES_TESTS_ESCRITURA} DEPS sales output_ui schema)
