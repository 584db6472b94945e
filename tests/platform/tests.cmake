set(PLATFORM_TESTS_INI platform/ini_test.cpp)
set(PLATFORM_TESTS_DECIMAL platform/decimal_test.cpp)
list(APPEND PLATFORM_TESTS_INI platform/tozijix2_campos_test.cpp) # field finder, field-exit key, busy pointer
list(APPEND PLATFORM_TESTS_INI platform/ado_filas_bloqueo_test.cpp) # tables of literal rows, the writers' lock on a quoted key
list(APPEND PLATFORM_TESTS_INI platform/sqldialecto_formas_test.cpp) # translations kept by the form of a statement
list(APPEND PLATFORM_TESTS_INI platform/ado_guion_test.cpp) # statements with bound values and scripts of them
list(APPEND PLATFORM_TESTS_INI platform/ado_compiladas_test.cpp) # bound statements kept compiled: failures, changed tables, reopening, round trips
kd_test(platform_tests
  SOURCES
    platform/valor_test.cpp
    platform/ado_test.cpp
    platform/moneda_test.cpp
    platform/regional_test.cpp
    platform/dialogos_test.cpp platform/estado_global_test.cpp platform/tozijix2_test.cpp platform/tozijix2_ui_test.cpp platform/vida_formulario_test.cpp platform/secretos_test.cpp platform/reloj_test.cpp
    platform/sqldialecto_test.cpp platform/sqldialecto_traduccion_test.cpp
    platform/sqldialecto_motores_test.cpp
    platform/ado_tls_test.cpp # the PostgreSQL link under TLS: verified, or refused
    ${PLATFORM_TESTS_INI} ${PLATFORM_TESTS_DECIMAL}
  DEPS platform platform_ui)
# The SMTP transfer against a loopback aiosmtpd server.
target_sources(platform_tests PRIVATE platform/transferencia_correo_test.cpp)
target_compile_definitions(platform_tests PRIVATE
  KD_SERVIDOR_SMTP="${CMAKE_SOURCE_DIR}/tests/support/servidor_smtp_prueba.py")
