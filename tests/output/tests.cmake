# The output, its tests in the folders of src/output: report files, the report component and the print
# driver (PDFs read back); the kitchen printers on a pseudo-terminal; the fiscal printer layer over its
# simulator; the e-mail of a document to a loopback SMTP server; the print work table and its rows.
set(OUTPUT_TESTS_REPORTS output/reports/importe_letras_test.cpp output/reports/nombre_reporte_test.cpp
    output/reports/asientos_fiscal_test.cpp output/reports/imprimir_comprobante_test.cpp)
set(OUTPUT_TESTS_KITCHEN output/kitchen/comandera_test.cpp)
set(OUTPUT_TESTS_FISCAL output/fiscal/fiscal_test.cpp output/fiscal/operaciones_fiscal_test.cpp
    output/fiscal/totales_fiscal_test.cpp output/fiscal/items_fiscal_test.cpp output/fiscal/impresion_fiscal_test.cpp
    output/fiscal/consultas_fiscal_test.cpp output/fiscal/prnfiscal_test.cpp output/fiscal/estacion_fiscal_test.cpp
    output/fiscal/tramas_fiscal_test.cpp)
set(OUTPUT_TESTS_MAIL output/mail/correo_comprobante_test.cpp)
set(OUTPUT_TESTS_PRINTWORK output/printwork/genera_auxiliar_test.cpp output/printwork/filas_impresion_test.cpp
    output/printwork/fila_qr_test.cpp output/printwork/filas_insumos_test.cpp)
kd_test(output_tests SHARDS 2
  SOURCES ${OUTPUT_TESTS_REPORTS} ${OUTPUT_TESTS_KITCHEN} ${OUTPUT_TESTS_FISCAL} ${OUTPUT_TESTS_MAIL}
          ${OUTPUT_TESTS_PRINTWORK}
  DEPS output output_ui schema)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
target_link_libraries(output_tests PRIVATE PkgConfig::ZBAR)
# The document template the program ships, which the print driver's tests print.
target_compile_definitions(output_tests PRIVATE
  KD_FORMULARIO_COMPROBANTE="${CMAKE_SOURCE_DIR}/app/informes/factura.json"
  KD_CARPETA_FORMULARIOS="${CMAKE_SOURCE_DIR}/app/informes"
  KD_SERVIDOR_SMTP="${CMAKE_SOURCE_DIR}/tests/support/servidor_smtp_prueba.py")
