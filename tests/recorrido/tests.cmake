# The roads through the assembled program: the program's own start (its hooks, the database prepared,
# the first window) driven through its real windows on the demo company, on the engine of the run.
set(RECORRIDO_TESTS recorrido/operador.cpp recorrido/programa_prueba.cpp recorrido/revision_pantalla.cpp
    recorrido/recorrido_venta_test.cpp recorrido/recorrido_nota_credito_test.cpp
    recorrido/recorrido_empresa_nueva_test.cpp
    recorrido/recorrido_columnas_test.cpp recorrido/recorrido_teclado_test.cpp recorrido/recorrido_celdas_test.cpp recorrido/recorrido_encabezado_test.cpp
    recorrido/recorrido_busqueda_test.cpp recorrido/recorrido_pantallas_test.cpp
    recorrido/recorrido_servicios_test.cpp recorrido/recorrido_lotes_test.cpp
    recorrido/recorrido_filtros_carga_test.cpp recorrido/recorrido_alertas_test.cpp recorrido/recorrido_clave_test.cpp
    recorrido/recorrido_pendientes_test.cpp recorrido/recorrido_recibo_test.cpp recorrido/recorrido_recibo_visor_test.cpp recorrido/recorrido_codigos_test.cpp
    recorrido/recorrido_bonos_test.cpp recorrido/recorrido_borrador_test.cpp recorrido/recorrido_recepcion_test.cpp
    recorrido/recorrido_orden_trabajo_test.cpp recorrido/recorrido_impresos_test.cpp
    recorrido/recorrido_fiscal_pendiente_test.cpp recorrido/recorrido_saldo_cuenta_test.cpp
    recorrido/recorrido_fiscal_test.cpp recorrido/recorrido_cuenta_corriente_test.cpp
    recorrido/recorrido_alta_cliente_test.cpp recorrido/recorrido_alta_articulo_test.cpp recorrido/recorrido_padron_test.cpp
    recorrido/recorrido_empresa_demo_test.cpp recorrido/recorrido_planes_test.cpp recorrido/recorrido_balanza_test.cpp
    recorrido/recorrido_correo_test.cpp
    recorrido/recorrido_fecha_operativa_test.cpp
    recorrido/recorrido_diferencias_test.cpp
    recorrido/recorrido_renumeracion_test.cpp
    recorrido/recorrido_romaneo_test.cpp recorrido/recorrido_informes_romaneo_test.cpp
    recorrido/recorrido_empaque_test.cpp
    recorrido/recorrido_ftp_test.cpp recorrido/recorrido_informes_venta_test.cpp
    recorrido/recorrido_manos_test.cpp recorrido/recorrido_nombres_columnas_test.cpp
    recorrido/recorrido_exento_test.cpp recorrido/recorrido_agencia_estricta_test.cpp
    recorrido/recorrido_presupuesto_test.cpp recorrido/recorrido_cierre_caja_test.cpp
    recorrido/recorrido_totales_cancelados_test.cpp
    recorrido/recorrido_neto_visor_test.cpp recorrido/recorrido_borrar_linea_test.cpp recorrido/recorrido_visor_filtros_test.cpp
    recorrido/recorrido_pago_propuesto_test.cpp recorrido/recorrido_tarjeta_test.cpp recorrido/recorrido_descuento_recargo_test.cpp
    recorrido/recorrido_percepcion_rentas_test.cpp recorrido/recorrido_segunda_factura_test.cpp recorrido/recorrido_ticket_ocupado_test.cpp recorrido/recorrido_letra_condicion_test.cpp recorrido/recorrido_presupuesto_cargado_test.cpp
    recorrido/recorrido_agencia_reiniciada_test.cpp recorrido/recorrido_exportacion_test.cpp recorrido/recorrido_segundo_puesto_test.cpp recorrido/recorrido_ventana_cuotas_test.cpp recorrido/recorrido_descuento_rechazado_test.cpp
    recorrido/recorrido_mayusculas_consulta_test.cpp
    recorrido/recorrido_visor_estado_test.cpp recorrido/recorrido_visor_lista_larga_test.cpp
    recorrido/recorrido_documento_anterior_test.cpp
    recorrido/servidor_propio.cpp recorrido/recorrido_enlace_test.cpp recorrido/recorrido_atajos_menu_test.cpp
    einvoice/servidor_afip_prueba.cpp)
kd_test(recorrido_tests SHARDS 8 COSTO 45 EXCLUIR "Enlace*" SOURCES ${RECORRIDO_TESTS} DEPS gestion_ganchos schema)
# The roads of a server restarted or a link cut while the program is open run in one process of their
# own: it starts its own PostgreSQL server (scripts/pg-temp.sh), which it restarts, and never touches
# the run's shared one.
add_test(NAME recorrido_enlace COMMAND recorrido_tests --gtest_brief=1 --gtest_filter=Enlace*)
set_tests_properties(recorrido_enlace PROPERTIES TIMEOUT 900 COST 45 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
pkg_check_modules(ZBAR_RECORRIDO REQUIRED IMPORTED_TARGET zbar)
# The electronic invoices against the simulated agency; the QR codes of the printed documents read back.
target_link_libraries(recorrido_tests PRIVATE agencia_simulada PkgConfig::ZBAR_RECORRIDO)
# The messaging service's send page and the provincial rate service on loopback.
pkg_check_modules(HTTPLIB_RECORRIDO REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(recorrido_tests PRIVATE PkgConfig::HTTPLIB_RECORRIDO OpenSSL::SSL OpenSSL::Crypto)
# The templates the program ships, which the printed sale's road prints.
target_compile_definitions(recorrido_tests PRIVATE
  KD_FORMULARIO_COMPROBANTE="${CMAKE_SOURCE_DIR}/app/informes/factura.json"
  KD_FORMULARIO_RECIBO="${CMAKE_SOURCE_DIR}/app/informes/recibo.json"
  KD_CARPETA_FORMULARIOS="${CMAKE_SOURCE_DIR}/app/informes"
  KD_SERVIDOR_SMTP="${CMAKE_SOURCE_DIR}/tests/support/servidor_smtp_prueba.py"
  KD_SERVIDOR_FTP="${CMAKE_SOURCE_DIR}/tests/messaging/ftp/servidor_ftp_prueba.py"
  KD_CARPETA_PROGRAMA="$<TARGET_FILE_DIR:gestion>"
  KD_PG_TEMP="${CMAKE_SOURCE_DIR}/scripts/pg-temp.sh")
# The report files the program ships, as its build lays them beside it.
add_dependencies(recorrido_tests gestion)
