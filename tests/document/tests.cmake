set(DOCUMENT_TESTS_GRILLA document/grilla_flex_test.cpp)
set(DOCUMENT_TESTS_SERVICIOS document/disposicion_test.cpp document/editores_test.cpp document/detalle_test.cpp document/filas_test.cpp document/clscmncptes_servicios_test.cpp document/clscmncptes_acciones_test.cpp)
set(DOCUMENT_TESTS_NUMERACION document/ast_talonarios_test.cpp document/ast_numeracion_test.cpp document/numeracion_prueba.h) # module ast: books, next number, proposal
kd_test(document_tests SHARDS 4 SOURCES ${DOCUMENT_TESTS_GRILLA} ${DOCUMENT_TESTS_SERVICIOS} ${DOCUMENT_TESTS_NUMERACION} DEPS document schema)
set(DOCUMENT_UI_TESTS_VISTA document/grilla_flex_vista_test.cpp)
set(DOCUMENT_UI_TESTS_SERVICIOS document/clscmncptes_cargos_ui_test.cpp document/formularios_cargos_prueba.h) # the form of real charges
kd_test(document_ui_tests SOURCES ${DOCUMENT_UI_TESTS_VISTA} ${DOCUMENT_UI_TESTS_SERVICIOS} DEPS document_ui schema)
