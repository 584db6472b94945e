# The work-order viewer: its list, details, states, maintenance, work orders, documents and analyses
# (both engines), and its windows offscreen.
set(VIEWER_TESTS viewer/visor_lista_test.cpp viewer/visor_datos_test.cpp viewer/visor_orden_test.cpp
    viewer/lectura_carpeta_test.cpp viewer/visor_historial_test.cpp viewer/visor_detalle_test.cpp
    viewer/estados_test.cpp viewer/mantenimiento_test.cpp viewer/cierre_ot_test.cpp viewer/generar_cpte_test.cpp
    viewer/asociar_ot_rm_test.cpp viewer/requerimiento_test.cpp viewer/documentos_cpte_test.cpp
    viewer/analisis_test.cpp)
kd_test(viewer_tests SHARDS 2 SOURCES ${VIEWER_TESTS} DEPS viewer schema)
target_link_libraries(viewer_tests PRIVATE PkgConfig::LIBZIP)
set(VIEWER_TESTS_UI viewer/frmfcrmpendientes_test.cpp viewer/frmfcrmpendientes_archivos_test.cpp
    viewer/frmfcrmpendientes_detalle_test.cpp viewer/frmdatosadictareas_test.cpp viewer/acciones_ordenes_test.cpp
    viewer/frmestadosot_test.cpp viewer/acciones_documentos_test.cpp viewer/frmimprimiranalisis_test.cpp
    viewer/impresion_visor_test.cpp viewer/cambio_estado_test.cpp)
kd_test(viewer_ui_tests SHARDS 2 SOURCES ${VIEWER_TESTS_UI} DEPS viewer_ui schema)
target_link_libraries(viewer_ui_tests PRIVATE PkgConfig::LIBZIP)
# A second station for the status movement tests (records one movement on the database the test gives it).
add_executable(kd_hijo_estados viewer/hijo_estados.cpp)
target_compile_options(kd_hijo_estados PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_estados PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_estados PRIVATE viewer PkgConfig::SQLITE3)
add_dependencies(viewer_tests kd_hijo_estados)
