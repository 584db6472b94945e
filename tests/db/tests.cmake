# The data layer: opening, session state, statements, errors, values, searches, scripts, the rewriting
# of table names and the bound row.
set(DB_TESTS db/db_dll_apertura_test.cpp db/estado_sesion_test.cpp db/db_dll_sentencias_test.cpp
    db/db_dll_errores_test.cpp db/db_dll_valores_test.cpp db/db_dll_busquedas_test.cpp db/db_dll_guion_test.cpp
    db/db_dll_reescritura_test.cpp db/fila_sql_test.cpp db/sentencia_texto_test.cpp db/condicion_test.cpp)
kd_test(db_tests SOURCES ${DB_TESTS} DEPS db db_ui schema)
