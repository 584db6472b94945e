# The customers: balances, applications, the taxpayer register against a loopback server (the tax
# agency's stand-in server of the electronic invoice tests) and the quick entry, on both engines.
set(CUSTOMERS_TESTS customers/saldos_test.cpp customers/aplicaciones_test.cpp einvoice/servidor_afip_prueba.cpp
    customers/padron_afip_test.cpp customers/frmclieventual_test.cpp)
kd_test(customers_tests SOURCES ${CUSTOMERS_TESTS} DEPS customers schema)
pkg_check_modules(HTTPLIB_CUSTOMERS REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(customers_tests PRIVATE agencia_simulada PkgConfig::HTTPLIB_CUSTOMERS OpenSSL::SSL OpenSSL::Crypto)
