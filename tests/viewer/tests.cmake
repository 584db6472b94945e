set(VIEWER_TESTS_LISTA viewer/visor_lista_test.cpp viewer/visor_datos_test.cpp) # list query, rows, load, model, window data
list(APPEND VIEWER_TESTS_LISTA viewer/visor_orden_test.cpp viewer/lectura_carpeta_test.cpp viewer/visor_historial_test.cpp) # sorting, folder reading, status history
list(APPEND VIEWER_TESTS_LISTA viewer/visor_detalle_test.cpp) # the rows of the detail list
kd_test(viewer_tests SHARDS 2 SOURCES ${VIEWER_TESTS_LISTA} DEPS viewer schema)
set(VIEWER_UI_TESTS_VENTANA viewer/frmfcrmpendientes_test.cpp) # the viewer window
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmfcrmpendientes_archivos_test.cpp) # the window's files, history, status frame and sorting
list(APPEND VIEWER_UI_TESTS_VENTANA viewer/frmfcrmpendientes_detalle_test.cpp) # the detail pane
kd_test(viewer_ui_tests SHARDS 2 SOURCES ${VIEWER_UI_TESTS_VENTANA} DEPS viewer_ui schema)
