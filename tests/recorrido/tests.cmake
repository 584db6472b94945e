# The roads through the assembled program: the program's own start (its hooks, the database prepared,
# the first window) driven through its real windows on the demo company, on the engine of the run.
kd_test(recorrido_tests SHARDS 2 SOURCES recorrido/operador.cpp recorrido/programa_prueba.cpp
  recorrido/recorrido_venta_test.cpp recorrido/recorrido_nota_credito_test.cpp
  recorrido/recorrido_empresa_nueva_test.cpp
  recorrido/recorrido_columnas_test.cpp recorrido/recorrido_teclado_test.cpp
  recorrido/recorrido_busqueda_test.cpp recorrido/recorrido_pantallas_test.cpp
  recorrido/recorrido_servicios_test.cpp recorrido/recorrido_lotes_test.cpp
  recorrido/recorrido_filtros_carga_test.cpp recorrido/recorrido_alertas_test.cpp recorrido/recorrido_clave_test.cpp
  recorrido/recorrido_pendientes_test.cpp recorrido/recorrido_recibo_test.cpp recorrido/recorrido_codigos_test.cpp
  DEPS gestion_ganchos schema)
target_sources(recorrido_tests PRIVATE recorrido/recorrido_bonos_test.cpp) # voucher books into the sales form
target_sources(recorrido_tests PRIVATE recorrido/recorrido_borrador_test.cpp) # the article picker's loading sheet into the sales form
target_sources(recorrido_tests PRIVATE recorrido/recorrido_recepcion_test.cpp) # the equipment reception as the first window
target_sources(recorrido_tests PRIVATE recorrido/recorrido_orden_trabajo_test.cpp) # a reception, its work order closed and invoiced
target_sources(recorrido_tests PRIVATE recorrido/recorrido_impresos_test.cpp) # the printed documents of each family, read back
pkg_check_modules(ZBAR_RECORRIDO REQUIRED IMPORTED_TARGET zbar)
target_link_libraries(recorrido_tests PRIVATE agencia_simulada) # the electronic invoices against the simulated agency
target_link_libraries(recorrido_tests PRIVATE PkgConfig::ZBAR_RECORRIDO)
# The templates the program ships, which the printed sale's road prints.
target_compile_definitions(recorrido_tests PRIVATE
  KD_FORMULARIO_COMPROBANTE="${CMAKE_SOURCE_DIR}/app/informes/factura.json"
  KD_FORMULARIO_RECIBO="${CMAKE_SOURCE_DIR}/app/informes/recibo.json"
  KD_CARPETA_FORMULARIOS="${CMAKE_SOURCE_DIR}/app/informes")
target_sources(recorrido_tests PRIVATE recorrido/recorrido_fiscal_pendiente_test.cpp) # a fiscal ticket left unprinted, settled when the sales form starts
target_sources(recorrido_tests PRIVATE recorrido/recorrido_saldo_cuenta_test.cpp) # an invoice on account, its balance detail and the credit notes applied to it
target_sources(recorrido_tests PRIVATE recorrido/recorrido_fiscal_test.cpp) # tickets printed on the demo workstation, then its daily closes
target_sources(recorrido_tests PRIVATE recorrido/recorrido_cuenta_corriente_test.cpp) # a sale on account and its credit note
target_sources(recorrido_tests PRIVATE recorrido/recorrido_alta_cliente_test.cpp) # a new customer from the account box, invoiced
target_sources(recorrido_tests PRIVATE recorrido/recorrido_alta_articulo_test.cpp) # a new article from the article search, invoiced
target_sources(recorrido_tests PRIVATE recorrido/recorrido_empresa_demo_test.cpp) # a new database the program makes the demo company, and «Nuevo» of the sale conditions
target_sources(recorrido_tests PRIVATE recorrido/recorrido_planes_test.cpp) # the plans of a sale's statements on a company with years of documents
