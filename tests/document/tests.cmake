list(APPEND DOCUMENT_PRUEBAS document/grilla_flex_test.cpp) # grid model
list(APPEND DOCUMENT_PRUEBAS document/disposicion_test.cpp document/editores_test.cpp document/detalle_test.cpp document/filas_test.cpp document/clscmncptes_servicios_test.cpp document/clscmncptes_acciones_test.cpp) # document-services object
list(APPEND DOCUMENT_PRUEBAS document/totales_objeto_test.cpp document/totales_importes_test.cpp document/totales_lineas_test.cpp) # totals engine
list(APPEND DOCUMENT_PRUEBAS document/totales_totalizar_test.cpp document/totales_moneda_test.cpp) # totals engine: document totalling, currency and the total display
list(APPEND DOCUMENT_PRUEBAS document/ast_letra_test.cpp document/lineas_test.cpp) # module ast: letter, dates, existence, balance; line limit and item count
list(APPEND DOCUMENT_PRUEBAS document/ast_talonarios_test.cpp document/ast_numeracion_test.cpp document/numeracion_prueba.h) # module ast: books, next number, proposal
list(APPEND DOCUMENT_PRUEBAS document/totales_precios_test.cpp) # article price by list; exchange rate of a currency
list(APPEND DOCUMENT_PRUEBAS document/totales_entrega_test.cpp document/totales_percepciones_test.cpp) # totals engine: dialog hand-over, perceptions, purchase totals, tax agent roles
list(APPEND DOCUMENT_PRUEBAS document/ast_validacion_test.cpp document/ast_asignacion_test.cpp document/grabacion_prueba.h) # module ast: number validation, recording a used number, the number a save takes
list(APPEND DOCUMENT_PRUEBAS document/cargador_test.cpp document/cargador_prueba.h) # stored-document loader
list(APPEND DOCUMENT_PRUEBAS document/cargador_articulos_test.cpp) # stored-document loader: article lines
list(APPEND DOCUMENT_PRUEBAS document/resolucion_articulo_test.cpp) # article code resolution: bar codes, prefixes, scale labels, supplier codes
list(APPEND DOCUMENT_PRUEBAS document/area_lineas_test.cpp) # the sales form line area: editor placement, navigation, row keys, unit equivalence; task price rule
list(APPEND DOCUMENT_PRUEBAS document/area_lineas_eventos_test.cpp) # the line area: grid and editor events, entering lines by program, the packages prompt
list(APPEND DOCUMENT_PRUEBAS document/cargador_fin_test.cpp) # stored-document loader: end of article lines, merge of equal lines, line quantities
list(APPEND DOCUMENT_PRUEBAS document/ast_valores_test.cpp) # module ast: chart-of-accounts levels, payment-means accounts, cheques and cheque books
list(APPEND DOCUMENT_PRUEBAS document/ast_cuentasiva_test.cpp) # module ast: tax and discount accounts of sales and purchases, on both engines
list(APPEND DOCUMENT_PRUEBAS document/stock_test.cpp) # stock movement rows of a document, lot lists, code form of lots, automatic lot
list(APPEND DOCUMENT_PRUEBAS document/asiento_stock_test.cpp) # the stock accounting entry, register types and entry numbers
list(APPEND DOCUMENT_PRUEBAS document/contra_asiento_test.cpp) # the reversing entry of a document, VAT-book amounts
list(APPEND DOCUMENT_PRUEBAS document/descarga_insumos_test.cpp) # production input discharge of the stock update; inputs, lots, equivalences and numbering of stock documents
list(APPEND DOCUMENT_PRUEBAS document/modglobal_ejercicio_test.cpp) # the fiscal period of a date
list(APPEND DOCUMENT_PRUEBAS document/conversion_unidades_test.cpp) # a line quantity converted between the article's units by its equivalences
list(APPEND DOCUMENT_PRUEBAS document/lotes_test.cpp document/existencias_test.cpp) # lot lists of a line, lot and position requests, stock queries by lot, serial and unit
list(APPEND DOCUMENT_PRUEBAS document/tipos_documento_test.cpp) # the CUIT and CUIL identity document types, on both engines
list(APPEND DOCUMENT_PRUEBAS document/consulta_comprobantes_test.cpp) # the document picker: keys, statements, rows, accept, sort, error trap, class entry
list(APPEND DOCUMENT_PRUEBAS document/tbrcargacpte_test.cpp) # the pending-documents toolbar's command
list(APPEND DOCUMENT_PRUEBAS document/carga_pendiente_test.cpp) # the load of a picked pending document
list(APPEND DOCUMENT_PRUEBAS document/diferencias_precios_test.cpp) # the price check of a picked document
list(APPEND DOCUMENT_PRUEBAS document/saldos_unidades_test.cpp) # conversions between an article's units, the stock by unit and warehouse
list(APPEND DOCUMENT_PRUEBAS document/copia_comprobante_test.cpp) # a stored document copied into the sales grids; delivery runs
list(APPEND DOCUMENT_PRUEBAS document/tbpedidos_test.cpp) # the orders toolbar: order forms into the articles grid, the replenishment grid
list(APPEND DOCUMENT_PRUEBAS document/consulta_selectiva_test.cpp) # the consolidated pick of pending quotes, work orders and delivery notes
list(APPEND DOCUMENT_PRUEBAS document/mutuales_test.cpp) # mutual-aid vouchers of the customer loaded as other-concepts lines
list(APPEND DOCUMENT_PRUEBAS document/anulacion_completa_test.cpp document/copia_entrega_test.cpp) # an annulled document deleted whole; a transport delivery from stock rows
list(APPEND DOCUMENT_PRUEBAS document/cuentas_test.cpp) # account lookups: customers and suppliers, chart accounts, identity documents, reserved accounts, recipients, plates
list(APPEND DOCUMENT_PRUEBAS document/monedas_test.cpp) # the currency box of a document form
kd_test(document_tests SHARDS 4 SOURCES ${DOCUMENT_PRUEBAS} DEPS document schema)
set(DOCUMENT_UI_TESTS_VISTA document/grilla_flex_vista_test.cpp)
set(DOCUMENT_UI_TESTS_SERVICIOS document/clscmncptes_cargos_ui_test.cpp document/formularios_cargos_prueba.h) # the form of real charges
set(DOCUMENT_UI_TESTS_AREA document/area_lineas_vista_test.cpp) # the line area's views and floating editors
list(APPEND DOCUMENT_UI_TESTS_AREA document/frmconscomprobantes_test.cpp) # the document picker's window
list(APPEND DOCUMENT_UI_TESTS_AREA document/frmtareasot_test.cpp) # the work-order task dialog: ticked lines as a condition, on both engines
list(APPEND DOCUMENT_UI_TESTS_AREA document/frmcuentayorden_test.cpp) # the load filters of an invoice on account and order: focus, Enter and the lookups by tag, on both engines
kd_test(document_ui_tests SOURCES ${DOCUMENT_UI_TESTS_VISTA} ${DOCUMENT_UI_TESTS_SERVICIOS} ${DOCUMENT_UI_TESTS_AREA} DEPS document_ui schema)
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
