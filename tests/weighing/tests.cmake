# Scale and weighing: the scale settings files and the settings dialog's rules on both engines, the
# scale reader on a pseudo-terminal, the sales weighing's rules and labels, the stations' grid cell editor;
# the windows offscreen.
set(WEIGHING_TESTS weighing/editor_grilla_test.cpp weighing/scale/propiedades_balanza_test.cpp weighing/scale/lector_balanza_test.cpp
    weighing/sales/pesaje_ventas_test.cpp weighing/romaneo/detalle_ingreso_test.cpp
    weighing/romaneo/cierre_romaneo_test.cpp weighing/romaneo/finalizacion_test.cpp
    weighing/romaneo/estacion_romaneo_test.cpp weighing/romaneo/pesada_test.cpp
    weighing/romaneo/etiqueta_romaneo_test.cpp weighing/romaneo/ingreso_parcial_test.cpp
    weighing/romaneo/modificacion_romaneo_test.cpp weighing/romaneo/correcciones_test.cpp
    weighing/romaneo/campos_estacion_test.cpp weighing/romaneo/editor_pesadas_test.cpp
    weighing/informes/romaneo_playa_test.cpp weighing/informes/romaneo_interno_test.cpp
    weighing/informes/listado_empaque_test.cpp)
# The packing station's tests name its own fields and columns, which the romaneo station's share: each
# file builds apart.
set(WEIGHING_TESTS_EMPAQUE weighing/empaque/estacion_empaque_test.cpp weighing/empaque/confirmacion_caja_test.cpp
    weighing/empaque/etiqueta_empaque_test.cpp weighing/empaque/etiqueta_primaria_test.cpp
    weighing/empaque/correccion_caja_test.cpp weighing/empaque/edicion_empaque_test.cpp
    weighing/empaque/cierre_empaque_test.cpp weighing/empaque/pieza_empaque_test.cpp)
set_source_files_properties(${WEIGHING_TESTS_EMPAQUE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
kd_test(weighing_tests SOURCES ${WEIGHING_TESTS} ${WEIGHING_TESTS_EMPAQUE} DEPS weighing output_ui schema)
# The label template the program ships, which the label tests print.
target_compile_definitions(weighing_tests PRIVATE KD_ETIQUETA_BALANZA="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_balanza.json"
  KD_ETIQUETA_ROMANEO="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_romaneo.json"
  KD_INFORMES_APP="${CMAKE_SOURCE_DIR}/app/informes"
  KD_ETIQUETA_EMPAQUE="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_empaque_secundaria.json"
  KD_PLANILLA_EMPAQUE="${CMAKE_SOURCE_DIR}/app/informes/planilla_empaque.json"
  KD_PLANILLA_EMPAQUE_S="${CMAKE_SOURCE_DIR}/app/informes/planilla_empaque_secundaria.json"
  KD_ETIQUETA_PRIMARIA="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_empaque_primaria.json"
  KD_ETIQUETA_PRIMARIA_OVINA="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_empaque_primaria_ovina.json")
# A second packing station confirming a box, for the test of two stations on one run.
add_executable(kd_hijo_empaque weighing/empaque/hijo_empaque.cpp)
target_compile_options(kd_hijo_empaque PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_empaque PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_empaque PRIVATE weighing PkgConfig::SQLITE3)
add_dependencies(weighing_tests kd_hijo_empaque)
set(WEIGHING_TESTS_UI weighing/scale/frmprops_test.cpp weighing/sales/frmpesaje_test.cpp
    weighing/romaneo/frmconfirmatropa_test.cpp weighing/romaneo/frmdientes_test.cpp
    weighing/romaneo/frmcorrige_test.cpp weighing/romaneo/frmfechahora_test.cpp
    weighing/romaneo/frmconfirmatropa_campos_test.cpp weighing/empaque/edicion_empaque_ventana_test.cpp
    weighing/empaque/frmempaque2024_test.cpp)
kd_test(weighing_ui_tests SOURCES ${WEIGHING_TESTS_UI} DEPS weighing_ui schema)
# A second romaneo station storing a half, for the test of two stations on one sheet.
add_executable(kd_hijo_romaneo weighing/romaneo/hijo_romaneo.cpp)
target_compile_options(kd_hijo_romaneo PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_romaneo PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_romaneo PRIVATE weighing PkgConfig::SQLITE3)
add_dependencies(weighing_tests kd_hijo_romaneo)
