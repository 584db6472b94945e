# The cost-centre split of an entry line: its rules on both engines, and its window offscreen.
kd_test(accounting_tests SOURCES accounting/confirma_ccosto_test.cpp accounting/clsccosto_test.cpp DEPS accounting schema)
kd_test(accounting_ui_tests SOURCES accounting/ventana_ccosto_test.cpp DEPS accounting_ui schema)
