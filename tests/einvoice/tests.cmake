set(EINVOICE_PRUEBAS einvoice/codigos_afip_test.cpp) # records, codes, tags and bar code on both engines
list(APPEND EINVOICE_PRUEBAS einvoice/registro_excepcion_test.cpp) # the exception log
list(APPEND EINVOICE_PRUEBAS einvoice/ventana_mensajes_test.cpp) # the message window
list(APPEND EINVOICE_PRUEBAS einvoice/servidor_afip_prueba.cpp einvoice/conexion_afip_test.cpp) # the clients and the ticket against a loopback server
list(APPEND EINVOICE_PRUEBAS einvoice/solicitud_cae_test.cpp) # the domestic CAE request against the loopback server
list(APPEND EINVOICE_PRUEBAS einvoice/numeracion_afip_test.cpp) # the numbering check and the electronic books, on both engines
list(APPEND EINVOICE_PRUEBAS einvoice/preparacion_fc_test.cpp) # the electronic document of a save: its request, the statements after the commit, refusals and the record of granted answers, on both engines
list(APPEND EINVOICE_PRUEBAS einvoice/autorizacion_perdida_test.cpp einvoice/agencia_archivos_test.cpp) # the simulated agency that keeps its numbers, vouchers and ticket: lost answers, refused tokens, tickets kept
list(APPEND EINVOICE_PRUEBAS einvoice/exportacion_cae_test.cpp) # the export CAE request and the export numbering check against the loopback server, on both engines
list(APPEND EINVOICE_PRUEBAS einvoice/enlace_afip_test.cpp) # https only, private key permissions, the authority file and short Diffie-Hellman keys against loopback servers
kd_test(einvoice_tests SHARDS 2 SOURCES ${EINVOICE_PRUEBAS} DEPS einvoice einvoice_ui schema)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(einvoice_tests PRIVATE agencia_simulada PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
