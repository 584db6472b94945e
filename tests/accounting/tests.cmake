# The accounting: the lock of finalised reconciliations, the cost-centre split of an entry line (its
# rules on both engines, its window offscreen) and the print of entry lines with the shipped reports, PDFs read back.
set(ACCOUNTING_TESTS accounting/confirma_ccosto_test.cpp accounting/clsccosto_test.cpp
  accounting/conciliaciones/modconciliaciones_test.cpp accounting/formulario/frmasientondproncpe_test.cpp
  accounting/lineas/lineas_ncpe_test.cpp accounting/encabezado/campo_valida_ncpe_test.cpp
  accounting/formulario/carga_ncpe_test.cpp accounting/grabacion/guion_ncpe_test.cpp)
kd_test(accounting_tests SOURCES ${ACCOUNTING_TESTS} DEPS accounting schema)
set(ACCOUNTING_TESTS_UI accounting/ventana_ccosto_test.cpp accounting/ventana_ncpe_test.cpp)
kd_test(accounting_ui_tests SOURCES ${ACCOUNTING_TESTS_UI} DEPS accounting_ui schema)
set(ACCOUNTING_TESTS_PRINT accounting/imprime_asiento_test.cpp)
kd_test(accounting_print_tests SOURCES ${ACCOUNTING_TESTS_PRINT} DEPS accounting output_ui schema)
target_compile_definitions(accounting_print_tests PRIVATE KD_INFORMES="${CMAKE_SOURCE_DIR}/app/informes")
