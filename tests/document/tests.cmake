# The document kit, its tests in the folders of src/document: the field validation frame, the save
# pipeline, the grid, the line area and its layout;
# the document-services object; the totals engine and currencies; numbering and books; the accounting
# entries of a document; the stored-document loader and account lookups; the stock rows, lots and unit
# conversions; the document picker; the pending documents and their loads; on both engines where they
# touch the database, and the windows offscreen.
set(DOCUMENT_TESTS_APOYO document/numeracion_prueba.h document/grabacion_prueba.h document/cargador_prueba.h)
set(DOCUMENT_TESTS_GRILLA document/grilla/grilla_flex_test.cpp document/grilla/disposicion_test.cpp
    document/grilla/editores_test.cpp document/grilla/detalle_test.cpp document/grilla/area_lineas_test.cpp
    document/grilla/area_lineas_eventos_test.cpp)
set(DOCUMENT_TESTS_SERVICIOS document/servicios/filas_test.cpp document/servicios/clscmncptes_servicios_test.cpp
    document/servicios/clscmncptes_acciones_test.cpp document/servicios/lineas_test.cpp
    document/servicios/tipos_documento_test.cpp)
set(DOCUMENT_TESTS_TOTALES document/totales/totales_objeto_test.cpp document/totales/totales_importes_test.cpp
    document/totales/totales_lineas_test.cpp document/totales/totales_totalizar_test.cpp
    document/totales/totales_moneda_test.cpp document/totales/totales_precios_test.cpp
    document/totales/totales_entrega_test.cpp document/totales/totales_percepciones_test.cpp
    document/totales/monedas_test.cpp)
set(DOCUMENT_TESTS_NUMERACION document/numeracion/ast_letra_test.cpp document/numeracion/ast_talonarios_test.cpp
    document/numeracion/ast_numeracion_test.cpp document/numeracion/ast_validacion_test.cpp
    document/numeracion/ast_asignacion_test.cpp document/numeracion/ast_valores_test.cpp)
set(DOCUMENT_TESTS_CARGADOR document/cargador/cargador_test.cpp document/cargador/cargador_articulos_test.cpp
    document/cargador/resolucion_articulo_test.cpp document/cargador/cargador_fin_test.cpp
    document/cargador/cuentas_test.cpp)
set(DOCUMENT_TESTS_CONTABILIDAD document/contabilidad/ast_cuentasiva_test.cpp
    document/contabilidad/asiento_stock_test.cpp document/contabilidad/contra_asiento_test.cpp
    document/contabilidad/modglobal_ejercicio_test.cpp)
set(DOCUMENT_TESTS_STOCK document/stock/stock_test.cpp document/stock/descarga_insumos_test.cpp
    document/stock/conversion_unidades_test.cpp document/stock/lotes_test.cpp document/stock/existencias_test.cpp
    document/stock/saldos_unidades_test.cpp)
set(DOCUMENT_TESTS_CONSULTA document/consulta/consulta_comprobantes_test.cpp)
set(DOCUMENT_TESTS_PENDIENTES document/pendientes/tbrcargacpte_test.cpp document/pendientes/carga_pendiente_test.cpp
    document/pendientes/diferencias_precios_test.cpp document/pendientes/copia_comprobante_test.cpp
    document/pendientes/tbpedidos_test.cpp document/pendientes/consulta_selectiva_test.cpp
    document/pendientes/mutuales_test.cpp document/pendientes/anulacion_completa_test.cpp
    document/pendientes/copia_entrega_test.cpp)
set(DOCUMENT_TESTS_VALIDACION document/validacion/marco_campos_test.cpp)
set(DOCUMENT_TESTS_GRABACION document/grabacion/grabacion_documento_test.cpp)
kd_test(document_tests SHARDS 4 COSTO 28
  SOURCES ${DOCUMENT_TESTS_APOYO} ${DOCUMENT_TESTS_VALIDACION} ${DOCUMENT_TESTS_GRABACION} ${DOCUMENT_TESTS_GRILLA} ${DOCUMENT_TESTS_SERVICIOS} ${DOCUMENT_TESTS_TOTALES}
          ${DOCUMENT_TESTS_NUMERACION} ${DOCUMENT_TESTS_CARGADOR} ${DOCUMENT_TESTS_CONTABILIDAD}
          ${DOCUMENT_TESTS_STOCK} ${DOCUMENT_TESTS_CONSULTA} ${DOCUMENT_TESTS_PENDIENTES}
  DEPS document schema)
# The grid's and line area's views and floating editors, the form of real charges, the document picker's
# window, the work-order task dialog and the load filters of an invoice on account and order.
set(DOCUMENT_UI_TESTS_GRILLA document/grilla/grilla_flex_vista_test.cpp document/grilla/area_lineas_vista_test.cpp)
set(DOCUMENT_UI_TESTS_SERVICIOS document/formularios_cargos_prueba.h document/servicios/clscmncptes_cargos_ui_test.cpp)
set(DOCUMENT_UI_TESTS_CONSULTA document/consulta/frmconscomprobantes_test.cpp document/consulta/frmtareasot_test.cpp
    document/consulta/frmcuentayorden_test.cpp)
kd_test(document_ui_tests
  SOURCES ${DOCUMENT_UI_TESTS_GRILLA} ${DOCUMENT_UI_TESTS_SERVICIOS} ${DOCUMENT_UI_TESTS_CONSULTA}
  DEPS document_ui schema)
# A second workstation for the numbering tests (saves documents on the database the test gives it).
add_executable(kd_hijo_numeracion document/hijo_numeracion.cpp)
target_compile_options(kd_hijo_numeracion PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_numeracion PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_numeracion PRIVATE document PkgConfig::SQLITE3)
add_dependencies(document_tests kd_hijo_numeracion)
# A second workstation for the stock tests (takes an automatic lot on the database the test gives it).
add_executable(kd_hijo_stock document/hijo_stock.cpp)
target_compile_options(kd_hijo_stock PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_stock PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_stock PRIVATE document PkgConfig::SQLITE3)
add_dependencies(document_tests kd_hijo_stock)
