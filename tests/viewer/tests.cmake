set(VIEWER_TESTS_LISTA viewer/visor_lista_test.cpp viewer/visor_datos_test.cpp) # list query, rows, load, model, window data
list(APPEND VIEWER_TESTS_LISTA viewer/visor_orden_test.cpp viewer/lectura_carpeta_test.cpp viewer/visor_historial_test.cpp) # sorting, folder reading, status history
list(APPEND VIEWER_TESTS_LISTA viewer/visor_detalle_test.cpp) # the rows of the detail list
list(APPEND VIEWER_TESTS_LISTA viewer/estados_test.cpp) # recording status movements
list(APPEND VIEWER_TESTS_LISTA viewer/mantenimiento_test.cpp) # the equipment maintenance schedule
list(APPEND VIEWER_TESTS_LISTA viewer/cierre_ot_test.cpp) # closing a work order and the status panel
list(APPEND VIEWER_TESTS_LISTA viewer/generar_cpte_test.cpp) # a reception's work order and quote
list(APPEND VIEWER_TESTS_LISTA viewer/asociar_ot_rm_test.cpp) # linking a work order to a delivery note
list(APPEND VIEWER_TESTS_LISTA viewer/requerimiento_test.cpp) # a reception's requirement and purchase request
list(APPEND VIEWER_TESTS_LISTA viewer/documentos_cpte_test.cpp) # files attached to documents
list(APPEND VIEWER_TESTS_LISTA viewer/analisis_test.cpp) # office templates filled, a reception's analyses
kd_test(viewer_tests SHARDS 2 SOURCES ${VIEWER_TESTS_LISTA} DEPS viewer schema)
target_link_libraries(viewer_tests PRIVATE PkgConfig::LIBZIP)
set(VIEWER_UI_TESTS_VENTANA viewer/frmfcrmpendientes_test.cpp) # the viewer window
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmfcrmpendientes_archivos_test.cpp) # the window's files, history, status frame and sorting
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmfcrmpendientes_detalle_test.cpp) # the detail pane
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmdatosadictareas_test.cpp) # the task additional-data dialog
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/acciones_ordenes_test.cpp) # the work-order actions and the work order and quote dialog
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmestadosot_test.cpp) # the status history form
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/acciones_documentos_test.cpp) # the file buttons and the association form
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmimprimiranalisis_test.cpp) # the analyses form and the templates form
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/impresion_visor_test.cpp) # «&Ver / Imprimir» and the spreadsheet button of the viewer
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/cambio_estado_test.cpp) # the reception menu of the viewer's list and the change of state of its rows
kd_test(viewer_ui_tests SHARDS 2 SOURCES ${VIEWER_UI_TESTS_VENTANA} DEPS viewer_ui schema)
target_link_libraries(viewer_ui_tests PRIVATE PkgConfig::LIBZIP)
# A second station for the status movement tests (records one movement on the database the test gives it).
add_executable(kd_hijo_estados viewer/hijo_estados.cpp)
target_compile_options(kd_hijo_estados PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_estados PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_estados PRIVATE viewer PkgConfig::SQLITE3)
add_dependencies(viewer_tests kd_hijo_estados)
