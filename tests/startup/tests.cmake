# The start-up: settings, authorization, the program's start and its connection, the registered
# databases, the status bar, the remote connections and the master-data replay; the login windows
# offscreen.
set(STARTUP_TESTS startup/configuracion_test.cpp startup/autorizacion_test.cpp startup/carga_configuracion_test.cpp
    startup/arranque_test.cpp startup/conexion_programa_test.cpp startup/arranque_acceso_test.cpp
    startup/bases_registradas_test.cpp startup/barra_estado_test.cpp startup/replica_test.cpp)
kd_test(startup_tests SHARDS 6 SOURCES ${STARTUP_TESTS} DEPS startup schema)
set(STARTUP_TESTS_UI startup/frmacceso_test.cpp startup/frm_loginv_test.cpp startup/barra_estado_ui_test.cpp)
kd_test(startup_ui_tests SOURCES ${STARTUP_TESTS_UI} DEPS startup_ui schema)
