# The electronic invoice: codes and records on both engines, the clients, the ticket and the CAE
# requests against a loopback server and the simulated agency.
set(EINVOICE_TESTS einvoice/codigos_afip_test.cpp einvoice/registro_excepcion_test.cpp
    einvoice/ventana_mensajes_test.cpp einvoice/servidor_afip_prueba.cpp einvoice/conexion_afip_test.cpp
    einvoice/solicitud_cae_test.cpp einvoice/numeracion_afip_test.cpp einvoice/preparacion_fc_test.cpp
    einvoice/autorizacion_perdida_test.cpp einvoice/agencia_archivos_test.cpp einvoice/exportacion_cae_test.cpp
    einvoice/enlace_afip_test.cpp einvoice/qr_cae_test.cpp einvoice/agencia_estricta_test.cpp
    einvoice/agencia_ingreso_test.cpp)
kd_test(einvoice_tests SHARDS 3 SOURCES ${EINVOICE_TESTS} DEPS einvoice einvoice_ui output_ui schema)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The voucher's QR code read back from its image.
pkg_check_modules(ZBAR_EINVOICE REQUIRED IMPORTED_TARGET zbar)
target_link_libraries(einvoice_tests PRIVATE agencia_simulada PkgConfig::HTTPLIB PkgConfig::ZBAR_EINVOICE OpenSSL::SSL
  OpenSSL::Crypto)
