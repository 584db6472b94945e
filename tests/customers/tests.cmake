set(CUSTOMERS_PRUEBAS customers/saldos_test.cpp) # account balance on the main database, the point-of-sale server and its accumulator; special accounts; on both engines
list(APPEND CUSTOMERS_PRUEBAS customers/aplicaciones_test.cpp) # the release of a cancelled invoice's origins by its credit note, on both engines
list(APPEND CUSTOMERS_PRUEBAS einvoice/servidor_afip_prueba.cpp customers/padron_afip_test.cpp) # the taxpayer register lookup against a loopback server, on both engines
list(APPEND CUSTOMERS_PRUEBAS customers/frmclieventual_test.cpp) # the quick customer and supplier entry without its window, with the register on the loopback server, on both engines
kd_test(customers_tests SOURCES ${CUSTOMERS_PRUEBAS} DEPS customers schema)
pkg_check_modules(HTTPLIB_CUSTOMERS REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(customers_tests PRIVATE agencia_simulada PkgConfig::HTTPLIB_CUSTOMERS OpenSSL::SSL OpenSSL::Crypto)
