set(OUTPUT_PRUEBAS output/importe_letras_test.cpp) # amount in words, text clean-up
list(APPEND OUTPUT_PRUEBAS output/nombre_reporte_test.cpp output/asientos_fiscal_test.cpp) # report file and selection, Printers.Fis, entries
list(APPEND OUTPUT_PRUEBAS output/genera_auxiliar_test.cpp) # the print work table and its fill run on both engines
list(APPEND OUTPUT_PRUEBAS output/filas_impresion_test.cpp) # the rows of notes, section titles, other concepts and tasks on both engines
list(APPEND OUTPUT_PRUEBAS output/comandera_test.cpp) # Comanderas.cfg and the tickets on a pseudo-terminal, on both engines
list(APPEND OUTPUT_PRUEBAS output/fila_qr_test.cpp) # the QR and logo row, the QR's content read back from its image
list(APPEND OUTPUT_PRUEBAS output/filas_insumos_test.cpp) # article, lot, dispatch and pending order-note rows on both engines
list(APPEND OUTPUT_PRUEBAS output/imprimir_comprobante_test.cpp) # the report component and the print driver, PDFs read back
list(APPEND OUTPUT_PRUEBAS output/fiscal_test.cpp) # the fiscal printer layer over its simulator, in-process and on a pseudo-terminal
list(APPEND OUTPUT_PRUEBAS output/operaciones_fiscal_test.cpp) # the fiscal document operations against the simulator
list(APPEND OUTPUT_PRUEBAS output/totales_fiscal_test.cpp) # the fiscal totals roads: payments, subtotal check, adjustment
list(APPEND OUTPUT_PRUEBAS output/items_fiscal_test.cpp) # the fiscal item lines: descriptions, digits, amounts, refusals
list(APPEND OUTPUT_PRUEBAS output/impresion_fiscal_test.cpp) # the fiscal print driver and a document's header on both engines
list(APPEND OUTPUT_PRUEBAS output/correo_comprobante_test.cpp) # recipients, e-mail triggers, the HTML export sent to a loopback SMTP server, the footer
list(APPEND OUTPUT_PRUEBAS output/consultas_fiscal_test.cpp output/prnfiscal_test.cpp) # the printer queries on both engines; the utilities window
list(APPEND OUTPUT_PRUEBAS output/estacion_fiscal_test.cpp) # the demo workstation's fiscal printer settings, and the port without a road
kd_test(output_tests SHARDS 2 SOURCES ${OUTPUT_PRUEBAS} DEPS output output_ui schema)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
target_link_libraries(output_tests PRIVATE PkgConfig::ZBAR)
# The document template the program ships, which the print driver's tests print.
target_compile_definitions(output_tests PRIVATE
  KD_FORMULARIO_COMPROBANTE="${CMAKE_SOURCE_DIR}/app/informes/factura.json"
  KD_CARPETA_FORMULARIOS="${CMAKE_SOURCE_DIR}/app/informes")
target_compile_definitions(output_tests PRIVATE
  KD_SERVIDOR_SMTP="${CMAKE_SOURCE_DIR}/tests/support/servidor_smtp_prueba.py")
