set(EINVOICE_PRUEBAS einvoice/codigos_afip_test.cpp) # records, codes, tags and bar code on both engines
list(APPEND EINVOICE_PRUEBAS einvoice/registro_excepcion_test.cpp) # the exception log
list(APPEND EINVOICE_PRUEBAS einvoice/ventana_mensajes_test.cpp) # the message window
kd_test(einvoice_tests SHARDS 1 SOURCES ${EINVOICE_PRUEBAS} DEPS einvoice einvoice_ui schema)
