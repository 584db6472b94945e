set(SALES_PRUEBAS sales/arranque_ventas_test.cpp sales/tipos_comprobante_test.cpp sales/disposicion_ventas_test.cpp) # launch flags, "@" keys, settings, type list, FNTC, layout
list(APPEND SALES_PRUEBAS sales/errores_con_guion.cpp) # a test fails on an error box it did not script
list(APPEND SALES_PRUEBAS sales/frmmvvadoza_estado_test.cpp) # the form's state: header fields, FNTC, type shortcuts
list(APPEND SALES_PRUEBAS sales/carga_ventas_test.cpp) # the first half of the load
list(APPEND SALES_PRUEBAS sales/estado_totales_test.cpp) # the totals dialog's calculation
list(APPEND SALES_PRUEBAS sales/orden_tabulacion_test.cpp) # the tab order of the position settings
list(APPEND SALES_PRUEBAS sales/carga_ventas_base_test.cpp) # the load's program environment on both engines
list(APPEND SALES_PRUEBAS sales/consulta_f5_test.cpp sales/anchos_grilla_test.cpp) # F5 lookup, header help and focus, grid widths and the unload
list(APPEND SALES_PRUEBAS sales/modelo_totales_test.cpp) # the totals dialog's window state: load, tabs, shortcuts, labels, payment grid
list(APPEND SALES_PRUEBAS sales/percepcion_test.cpp) # customer perception rate: register files, service answer, the run
list(APPEND SALES_PRUEBAS sales/modelo_totales_comandos_test.cpp) # the totals dialog's duplicate cheques, keys and activation
list(APPEND SALES_PRUEBAS sales/campo_valida_totales_test.cpp) # the totals dialog's field validation, perception recalculation and field keys
list(APPEND SALES_PRUEBAS sales/documento_blanco_test.cpp sales/punto_venta_test.cpp) # blank document settings, header and detail switch, point-of-sale set-up and its central connection
list(APPEND SALES_PRUEBAS sales/lanzamiento_ventas_test.cpp) # launch modes and the documents named at start-up
list(APPEND SALES_PRUEBAS sales/marco_ventas_test.cpp) # header code checks, user rights, keys, close, activation, items message, print toggles
list(APPEND SALES_PRUEBAS sales/campo_valida_test.cpp) # field validation frame, header re-check, support-library operations
list(APPEND SALES_PRUEBAS sales/rama_condicion_lista_test.cpp) # sale condition and price list fields, fiscal-printer admission, printer settings per workstation
list(APPEND SALES_PRUEBAS sales/encabezado_ventas_test.cpp) # header fields, customer record into the header, currency change
list(APPEND SALES_PRUEBAS sales/opciones_carga_test.cpp) # the load's second half: caption, currency, lot, single types, trap, point-of-sale server; the supplier-debit batch
list(APPEND SALES_PRUEBAS sales/analisis_quenda_test.cpp) # the customer-specific order split: line rules, halving and passes
list(APPEND SALES_PRUEBAS sales/credito_lineas_test.cpp) # credit limit check, card surcharge line, line checks
list(APPEND SALES_PRUEBAS sales/condiciones_cliente_test.cpp) # customer defaults, sale-condition rules and due date, header code descriptions
list(APPEND SALES_PRUEBAS sales/celdas_tareas_test.cpp) # task and other-concept cells, hour rate by price class, accounts among the other concepts
list(APPEND SALES_PRUEBAS sales/rama_articulo_test.cpp) # article code cell look-up and admission; unit, warehouse and line price-list cells
list(APPEND SALES_PRUEBAS sales/celdas_precios_test.cpp) # price, discount, tax and dimension cells; the line recalculation step
list(APPEND SALES_PRUEBAS sales/linea_articulo_test.cpp) # article line recalculation, lumber-yard unit price and equivalent quantity
list(APPEND SALES_PRUEBAS sales/registro_articulo_test.cpp) # article record into a line, lumber-yard copy, proforma and exemption marks, sale-list check
list(APPEND SALES_PRUEBAS sales/modelo_totales_editor_test.cpp) # the totals dialog's payment grid editor, cheque entry and payment lookups on both engines
list(APPEND SALES_PRUEBAS sales/teclas_encabezado_test.cpp) # header and editor keys, last-prices list, type combo, header commands, search mode, customer from the taxpayer register
list(APPEND SALES_PRUEBAS sales/llenado_articulo_test.cpp) # article code cell: filling the line and the common tail
list(APPEND SALES_PRUEBAS sales/precio_por_cantidad_test.cpp) # price of an article line by quantity
list(APPEND SALES_PRUEBAS sales/descuentos_linea_test.cpp) # discount recall and the discount limits of seller and sale condition
list(APPEND SALES_PRUEBAS sales/precio_forzado_test.cpp) # forced-price check of an article line
list(APPEND SALES_PRUEBAS sales/info_linea_test.cpp) # warehouse limits and stock colour, current-line labels and metres
list(APPEND SALES_PRUEBAS sales/modelo_totales_pagos_test.cpp) # the totals dialog's payment totals, change, default cash line, accept and cancel on both engines
list(APPEND SALES_PRUEBAS sales/numeracion_ventas_test.cpp) # document numbering and the electronic point of sale on both engines
list(APPEND SALES_PRUEBAS sales/celda_cantidad_test.cpp) # quantity cell: number checks, stock, order of another unit, lots and serials
list(APPEND SALES_PRUEBAS sales/celdas_pago_test.cpp) # the totals dialog's payment cell rules, card instalments, quick entry and receipt numbering on both engines
list(APPEND SALES_PRUEBAS sales/rama_cuenta_test.cpp) # customer account field, customer record into the header, order to another unit, classification colour
list(APPEND SALES_PRUEBAS sales/politicas_test.cpp) # policy authorisations and their rows, overdue and credit filters, pre-save checks, real lots, form recordset on both engines
list(APPEND SALES_PRUEBAS sales/cabecera_cpte_test.cpp) # stock-discharge flags and the header row writer of a save on both engines
list(APPEND SALES_PRUEBAS sales/sentencias_cabecera_test.cpp) # the statements after the header row, trips of transport delivery notes, on both engines
list(APPEND SALES_PRUEBAS sales/renglones_cpte_test.cpp) # article and task line rows of a save, the origin order's pending quantities, on both engines
list(APPEND SALES_PRUEBAS sales/asiento_venta_test.cpp) # accounting entry lines of a save, the header line with the VAT book, the rounding line, on both engines
list(APPEND SALES_PRUEBAS sales/cuentas_venta_test.cpp) # sales accounts of an entry by own account, imputation code or motive row, on both engines
list(APPEND SALES_PRUEBAS sales/asiento_venta_armado_test.cpp) # the sale's entry line by line: sides, VAT lines, accounts, advance, stops, on both engines
list(APPEND SALES_PRUEBAS sales/reservas_cpte_test.cpp) # stock reservations of a save and the prepared order finished, on both engines
list(APPEND SALES_PRUEBAS sales/eliminacion_cpte_test.cpp) # the deletes of a changed document and of a retired proforma, on both engines
list(APPEND SALES_PRUEBAS sales/acumulador_saldos_test.cpp) # the running balance of the account and its seller, two workstations at once, on both engines
list(APPEND SALES_PRUEBAS sales/origen_cpte_test.cpp) # the origin document finalised and its stock rows reviewed for transport, on both engines
list(APPEND SALES_PRUEBAS sales/tras_grabar_test.cpp) # after a save: replay on a second database, central copy, printing and e-mail
list(APPEND SALES_PRUEBAS sales/pasos_tras_grabar_test.cpp) # the steps after a save's commit: order, fiscal print and amount adjustment, annulment, stock mark, on both engines
list(APPEND SALES_PRUEBAS sales/datos_cpte_test.cpp) # a document type's flags from the type table on both engines; the discount with its taxes
list(APPEND SALES_PRUEBAS sales/grabacion_cpte_test.cpp) # the save of a sales document in one transaction, its failures and the replay, on both engines
list(APPEND SALES_PRUEBAS sales/asiento_redondeo_test.cpp) # random invoices through the totals engine and the save: every entry balanced to the cent; the rounding account missing, on both engines
list(APPEND SALES_PRUEBAS sales/notas_cpte_test.cpp) # the notes, chequebooks, action row and stock movements of a save, on both engines
list(APPEND SALES_PRUEBAS sales/recibo_contado_test.cpp) # the receipt of a document paid on the spot: type, collection entry, payment rows, stops, numbers, two workstations, on both engines
list(APPEND SALES_PRUEBAS sales/alertas_cliente_test.cpp) # the alerts of an account, on both engines
list(APPEND SALES_PRUEBAS sales/consulta_bonos_test.cpp) # the bonus chequebook choice: its filters on both engines, the choice and the sorting
list(APPEND SALES_PRUEBAS sales/filtro_ocpend_test.cpp) # the document-number filter: both modes, its checks and conditions on both engines
list(APPEND SALES_PRUEBAS sales/aplicaciones_cpte_test.cpp) # the applications of a save, the receipt cap and the applied-invoice prompt, on both engines
list(APPEND SALES_PRUEBAS sales/armado_script_test.cpp) # the save script in its order: the pending supplier-return note, origin closings, links, the reconciliation of a pending supplier credit note, on both engines
list(APPEND SALES_PRUEBAS sales/aplicacion_cptes_origen_test.cpp) # the links of a consolidated document to its sources and their finalisation, in a real save on both engines
list(APPEND SALES_PRUEBAS sales/mutuales_grabacion_test.cpp) # mutual-aid vouchers marked by a real save, the marking statement and the entry of the mutual-aid invoice, on both engines
list(APPEND SALES_PRUEBAS sales/encabezado_cpte_test.cpp) # a stored header into the form, advance invoices, fiscal date, business unit of the point of sale, event log, next customer code on both engines
list(APPEND SALES_PRUEBAS sales/datos_validos_test.cpp) # the whole document checked before it is saved, on both engines
list(APPEND SALES_PRUEBAS sales/intentos_grabar_test.cpp) # the save attempts, renumbering, final prices, companion document, follow-up, common tail and supplier-return note, on both engines
list(APPEND SALES_PRUEBAS sales/grabar_ventas_test.cpp) # the save command up to its save attempts: checks, delivery data, totals and payments, on both engines
list(APPEND SALES_PRUEBAS sales/barra_ventas_test.cpp) # the command bar's handler: busy guard, trap, days, close, cancel and delete roads; the order-lock notice on both engines
list(APPEND SALES_PRUEBAS sales/rama_fecha_test.cpp) # date, delivery trip and equipment fields, the date order against the entries
list(APPEND SALES_PRUEBAS sales/rama_aplicado_test.cpp) # applied-document fields of a note
list(APPEND SALES_PRUEBAS sales/validaciones_factura_test.cpp) # the invoice a note names: found, refused, its type, discount and lines, the pre-save notice, on both engines
list(APPEND SALES_PRUEBAS sales/chequeos_pedidos_test.cpp) # order notes: the applied note loaded for viewing, source-line articles, replenishment, today's note of the unit, on both engines
list(APPEND SALES_PRUEBAS sales/bonos_tareas_test.cpp) # received vouchers into credit notes and work-order tasks into invoices: lines, stamps and links at save, on both engines
list(APPEND SALES_PRUEBAS sales/precios_viaje_test.cpp) # the purchase prices of a trip
list(APPEND SALES_PRUEBAS sales/detalle_aplicacion_test.cpp) # the associated-document panel of the chosen type
list(APPEND SALES_PRUEBAS sales/rama_codigos_test.cpp) # header code fields: motive accounts, warehouse into the lines
list(APPEND SALES_PRUEBAS sales/rama_numero_test.cpp) # document key fields: point of sale, number and letter, stored documents
list(APPEND SALES_PRUEBAS sales/unidad_negocio_test.cpp) # the change of business unit, desk and point of sale on both engines
list(APPEND SALES_PRUEBAS sales/detalle_saldo_anterior_test.cpp) # an account's balance detail and the reprint of its documents, on both engines
list(APPEND SALES_PRUEBAS sales/solicitud_credito_test.cpp) # the credit application's vouchers in one transaction, on both engines
list(APPEND SALES_PRUEBAS sales/anulacion_saldos_test.cpp) # the annulment's statements and the balances the database keeps, on both engines
kd_test(sales_tests SOURCES ${SALES_PRUEBAS} DEPS sales schema)
set(SALES_UI_PRUEBAS sales/frmmvvadoza_test.cpp) # the sales form offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_aplicacion_test.cpp) # the associated-document panel on the form: password, title, delivery-run box
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_numero_test.cpp) # the letter of a stored invoice loads it in the modification mode
list(APPEND SALES_UI_PRUEBAS sales/acciones_visor_ventas_test.cpp) # the viewer opens a stored reception for change
list(APPEND SALES_UI_PRUEBAS sales/errores_con_guion.cpp) # a test fails on an error box it did not script
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_descarga_test.cpp sales/ayuda_encabezado_ui_test.cpp) # closing the form, the F5 date picker, header focus and help
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadozatotales_test.cpp) # the totals dialog's window offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_validacion_test.cpp) # the form runs the field validation
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_bonos_test.cpp) # the received vouchers' desk: its launch, the final consumer's account, the lines of the ticked dates, on both engines
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_precios_test.cpp) # the form's price and discount cells with its forced-price check
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_llenado_test.cpp) # the form's article code cell fills its line
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_variantes_test.cpp) # the form's size variants, package count and task line data on both engines
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_info_linea_test.cpp) # the form's warehouse limits, stock colour and current-line labels
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_linea_test.cpp) # the form's article line recalculation: length cell of a lumber-yard line
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadozatotales_comandos_test.cpp) # the totals dialog's buttons, keys and activation offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmfiltroocpend_test.cpp sales/frmconsultabonos_test.cpp sales/ventanas_pequenas_test.cpp) # the applied-document prompt window offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadozatotales_campos_test.cpp) # the totals fields' keys and focus offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_blanco_test.cpp) # the blank document and the header and detail switch offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_consulta_test.cpp) # the form with its lookups joined: F5, header focus, search boxes, brand strip, saved widths
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_lanzamiento_test.cpp) # the form's launch modes offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadozatotales_pagos_test.cpp) # closing the totals dialog's window cancels
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_marco_test.cpp) # the form's keys, close request, tabs, items detail, print toggles and user rights offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_encabezado_test.cpp) # the header's currency combo, customer line, labels and exempt boxes offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_menu_test.cpp) # the menu bar's commands offscreen: forwarders, suite programs, transfer, last prices, QR
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_opciones_test.cpp) # the form's second half of the load and the supplier-debit batch offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_quenda_test.cpp) # the form's customer-specific order split offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_politicas_test.cpp) # the form's authorisation window through the dialog service, its credit filter and overdue seam
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_credito_test.cpp) # the form's credit check, surcharge line and line checks on its state
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_condiciones_test.cpp) # the form's condition right of the logged-in user and its code descriptions offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_precio_forzado_test.cpp) # the forced-price authorisation before saving
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadozatotales_editor_test.cpp) # the totals dialog's payment cell editor offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_condicion_lista_test.cpp) # the form shows the sale condition due date; a new document leaves the fiscal printer
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_teclas_test.cpp) # the form's header keys, type combo keys, search mode menu, stock card, article card and register customer offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_numeracion_test.cpp) # the form numbers its header and takes the electronic point of sale offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_totales_grillas_test.cpp) # the form's grid totals and repricing question
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_cuenta_test.cpp) # an account typed in the form on the demo company: a customer fills the header, a blocked one is refused
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_cuenta_orden_test.cpp) # the invoice on account and order: daily sales into article lines, the load filters and the consignment commission, on both engines
list(APPEND SALES_UI_PRUEBAS sales/frmdatosreparto_test.cpp) # the delivery data dialog: driver and date checks, the demanded driver, lookups and cancel, on both engines
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_rapida_test.cpp) # the form's quick line entry, packages frame and file import offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_barra_test.cpp) # the form's command bar: the close request through its password prompt, the menu's save
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_encabezado_cpte_test.cpp) # the form's stored header, business unit of the point of sale, fiscal date and event log offscreen
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_datos_validos_test.cpp) # the form checks its whole document before a save
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_reparto_test.cpp) # the delivery-run box against the trips in force
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_guardado_test.cpp) # the form's save command stores an order note on the demo company, on both engines
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_grabar_test.cpp) # the form's save command: its transmission-system and delivery-data dialogs
list(APPEND SALES_UI_PRUEBAS sales/frmmvvadoza_periodo_test.cpp) # the fiscal period of the typed date and of a cash invoice's entries on the demo company
list(APPEND SALES_UI_PRUEBAS sales/frmdetallesaldoanterior_test.cpp) # the balance detail window: lists, totals and the reprint's right click
kd_test(sales_ui_tests SOURCES ${SALES_UI_PRUEBAS} DEPS sales_ui schema)
set(SALES_LINEAS_PRUEBAS sales/imagen_articulo_test.cpp sales/marca_rapida_test.cpp sales/resultados_busqueda_test.cpp) # picture panel rules, brand quick entry, search-box results
list(APPEND SALES_LINEAS_PRUEBAS sales/errores_con_guion.cpp) # a test fails on an error box it did not script
list(APPEND SALES_LINEAS_PRUEBAS sales/menu_ventas_test.cpp) # menu commands' rules: suite command lines, transfer password, cash drawer log, loading sheet and QR entry
list(APPEND SALES_LINEAS_PRUEBAS sales/entrada_rapida_test.cpp) # quick line entry, ticket price memory, packages-and-kilos box, lines from a text file
list(APPEND SALES_LINEAS_PRUEBAS sales/totales_grillas_test.cpp) # grid totals, surcharge rows, repricing after a list or customer change
kd_test(sales_lineas_tests SOURCES ${SALES_LINEAS_PRUEBAS} DEPS sales util_ui schema)
set(SALES_LINEAS_UI_PRUEBAS sales/lineas_ventas_ui_test.cpp) # picture panel, brand strip and search-box results, offscreen
list(APPEND SALES_LINEAS_UI_PRUEBAS sales/errores_con_guion.cpp) # a test fails on an error box it did not script
kd_test(sales_lineas_ui_tests SOURCES ${SALES_LINEAS_UI_PRUEBAS} DEPS sales_ui schema)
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
add_executable(kd_hijo_mutuales sales/hijo_mutuales.cpp) # a second workstation booking mutual-aid entries
target_compile_options(kd_hijo_mutuales PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_mutuales PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_mutuales PRIVATE sales)
add_dependencies(sales_tests kd_hijo_mutuales)
# The sales form's electronic document against the loopback tax agency server.
kd_test(sales_fe_tests SOURCES sales/frmmvvadoza_fe_test.cpp sales/errores_con_guion.cpp einvoice/servidor_afip_prueba.cpp DEPS sales_ui einvoice_ui schema)
target_link_libraries(sales_fe_tests PRIVATE agencia_simulada PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_sources(sales_fe_tests PRIVATE sales/consulta_rentas_test.cpp) # the rate query against a loopback HTTPS peer, and its waiting window
# The save of electronic invoices against the simulated agency: lost answers, a save killed before its
# commit, the access ticket, two workstations at once (the second-workstation program below).
target_sources(sales_fe_tests PRIVATE sales/grabacion_fe_test.cpp)
add_executable(kd_hijo_factura_electronica sales/hijo_factura_electronica.cpp)
target_compile_options(kd_hijo_factura_electronica PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_factura_electronica PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_factura_electronica PRIVATE sales einvoice)
add_dependencies(sales_fe_tests kd_hijo_factura_electronica)
# Discount coupons and the construction prices of a quote on both engines, the coupons' prints read back from PDF.
kd_test(sales_cupones_tests SOURCES sales/cupones_descuento_test.cpp DEPS sales output_ui schema)
