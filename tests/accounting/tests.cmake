# The cost-centre split of an entry line: its rules on both engines, and its window offscreen.
kd_test(accounting_tests SOURCES accounting/confirma_ccosto_test.cpp accounting/clsccosto_test.cpp DEPS accounting schema)
kd_test(accounting_ui_tests SOURCES accounting/ventana_ccosto_test.cpp DEPS accounting_ui schema)
# The print of entry lines: the shipped entry reports over MV_ASIENTOS on both engines, PDFs read back.
kd_test(accounting_print_tests SOURCES accounting/imprime_asiento_test.cpp DEPS accounting output_ui schema)
target_compile_definitions(accounting_print_tests PRIVATE KD_INFORMES="${CMAKE_SOURCE_DIR}/app/informes")
