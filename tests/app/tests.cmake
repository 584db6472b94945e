# The program's hooks, with every library the program links. The widget-free libraries are linked
# whole, so that every hook they register is there even when no install function reaches its file.
set(APP_TESTS app/ganchos_test.cpp app/ventana_inicial_test.cpp app/depositos_programa_test.cpp
    app/ficha_articulo_programa_test.cpp app/ventanas_articulo_programa_test.cpp
    app/alertas_recepcion_programa_test.cpp app/empresa_nueva_test.cpp app/cliente_eventual_programa_test.cpp
    app/pendientes_fiscales_programa_test.cpp app/renumeracion_ventas_programa_test.cpp)
kd_test(app_tests SHARDS 1 COSTO 18 SOURCES ${APP_TESTS} DEPS gestion_ganchos schema)
set(KD_ENTERAS)
foreach(lib platform db util lookup startup controls stock accounting output einvoice payments viewer)
  list(APPEND KD_ENTERAS "$<TARGET_FILE:${lib}>")
endforeach()
target_link_options(app_tests PRIVATE "LINKER:--whole-archive" ${KD_ENTERAS} "LINKER:--no-whole-archive")

# Workstations that start at once on a new company: the program's start in processes of their own.
add_executable(kd_hijo_empresa app/hijo_empresa.cpp)
target_compile_options(kd_hijo_empresa PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_empresa PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_empresa PRIVATE gestion_ganchos)
add_dependencies(app_tests kd_hijo_empresa)
