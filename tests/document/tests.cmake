set(DOCUMENT_TESTS_SERVICIOS document/clscmncptes_servicios_test.cpp document/clscmncptes_acciones_test.cpp) # type sign, pending delivery, relations, real charges, action rows
kd_test(document_tests SOURCES ${DOCUMENT_TESTS_SERVICIOS} DEPS document schema)
set(DOCUMENT_UI_TESTS_SERVICIOS document/clscmncptes_cargos_ui_test.cpp document/formularios_cargos_prueba.h) # the form of real charges
kd_test(document_ui_tests SHARDS 1 SOURCES ${DOCUMENT_UI_TESTS_SERVICIOS} DEPS document_ui)
