# Messaging: the sending account, the e-mail helper module, the send log and the contacts on both
# engines (messaging_tests), and the send form offscreen (messaging_ui_tests).
set(MESSAGING_TESTS messaging/mail/cuenta_correo_test.cpp messaging/mail/email_aux_test.cpp
    messaging/mail/registro_contactos_test.cpp)
kd_test(messaging_tests SOURCES ${MESSAGING_TESTS} DEPS messaging schema)
set(MESSAGING_TESTS_UI messaging/mail/frmenviar_test.cpp)
kd_test(messaging_ui_tests SOURCES ${MESSAGING_TESTS_UI} DEPS messaging_ui output_ui schema)
