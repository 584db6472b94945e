# Messaging: the sending account, the e-mail helper module, the send log and the contacts on both
# engines and the upload against a loopback HTTPS server (messaging_tests), and the send form offscreen:
# its SMTP send against a loopback aiosmtpd server, the desktop mail client, the WhatsApp switch
# and the FTP window against the loopback FTP server (messaging_ui_tests).
set(MESSAGING_TESTS messaging/mail/cuenta_correo_test.cpp messaging/mail/email_aux_test.cpp
    messaging/mail/registro_contactos_test.cpp messaging/web/subida_https_test.cpp
    messaging/pos_transfer/transferencia_tpv_test.cpp messaging/ftp/cftp_test.cpp
    messaging/mail/plantilla_email_test.cpp messaging/mail/adjuntos_documento_test.cpp)
kd_test(messaging_tests SOURCES ${MESSAGING_TESTS} DEPS messaging schema)
pkg_check_modules(HTTPLIB_MESSAGING REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(messaging_tests PRIVATE PkgConfig::HTTPLIB_MESSAGING OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(messaging_tests PRIVATE
  KD_SERVIDOR_FTP="${CMAKE_SOURCE_DIR}/tests/messaging/ftp/servidor_ftp_prueba.py")
set(MESSAGING_TESTS_UI messaging/mail/frmenviar_test.cpp messaging/mail/cliente_escritorio_test.cpp
    messaging/mail/envio_smtp_test.cpp messaging/mail/metodo_envio_test.cpp
    messaging/mail/envio_whatsapp_test.cpp messaging/web/link_presupuesto_test.cpp
    messaging/mail/verifica_email_test.cpp messaging/mail/imagenes_mensaje_test.cpp
    messaging/ftp/frmmainftp_test.cpp)
kd_test(messaging_ui_tests SHARDS 3 SOURCES ${MESSAGING_TESTS_UI} DEPS messaging_ui output_ui schema)
target_link_libraries(messaging_ui_tests PRIVATE PkgConfig::HTTPLIB_MESSAGING OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(messaging_ui_tests PRIVATE
  KD_SERVIDOR_SMTP="${CMAKE_SOURCE_DIR}/tests/support/servidor_smtp_prueba.py"
  KD_SERVIDOR_FTP="${CMAKE_SOURCE_DIR}/tests/messaging/ftp/servidor_ftp_prueba.py")
