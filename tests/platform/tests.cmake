# The platform: values, the database link and its dialects, settings, the global registry, secrets,
# the clock, and the SMTP transfer against a loopback aiosmtpd server.
set(PLATFORM_TESTS platform/valor_test.cpp platform/ado_test.cpp platform/moneda_test.cpp platform/regional_test.cpp
    platform/dialogos_test.cpp platform/estado_global_test.cpp platform/tozijix2_test.cpp platform/tozijix2_ui_test.cpp
    platform/vida_formulario_test.cpp platform/secretos_test.cpp platform/reloj_test.cpp platform/sqldialecto_test.cpp
    platform/sqldialecto_traduccion_test.cpp platform/sqldialecto_motores_test.cpp platform/ado_tls_test.cpp
    platform/ini_test.cpp platform/tozijix2_campos_test.cpp platform/ado_filas_bloqueo_test.cpp
    platform/sqldialecto_formas_test.cpp platform/ado_guion_test.cpp platform/ado_compiladas_test.cpp
    platform/decimal_test.cpp platform/transferencia_correo_test.cpp platform/teclas_vb_test.cpp
    platform/plantillas_test.cpp platform/ado_citext_test.cpp platform/textos_test.cpp)
kd_test(platform_tests SOURCES ${PLATFORM_TESTS} DEPS platform platform_ui)
target_compile_definitions(platform_tests PRIVATE
  KD_SERVIDOR_SMTP="${CMAKE_SOURCE_DIR}/tests/support/servidor_smtp_prueba.py")
