# The program's hooks, with every library the program links. The widget-free libraries are linked
# whole, so that every hook they register is there even when no install function reaches its file.
kd_test(app_tests SHARDS 1 SOURCES app/ganchos_test.cpp app/ventana_inicial_test.cpp app/depositos_programa_test.cpp
  DEPS gestion_ganchos schema)
target_sources(app_tests PRIVATE app/ficha_articulo_programa_test.cpp) # the article card beside the sales form
target_sources(app_tests PRIVATE app/ventanas_articulo_programa_test.cpp) # the variants, last prices and related windows of the sales form
target_sources(app_tests PRIVATE app/alertas_recepcion_programa_test.cpp) # the customer's alerts on the reception
set(KD_ENTERAS)
foreach(lib platform db util lookup startup controls stock accounting output einvoice payments viewer)
  list(APPEND KD_ENTERAS "$<TARGET_FILE:${lib}>")
endforeach()
target_link_options(app_tests PRIVATE "LINKER:--whole-archive" ${KD_ENTERAS} "LINKER:--no-whole-archive")

# Workstations that start at once on a new company: the program's start in processes of their own.
target_sources(app_tests PRIVATE app/empresa_nueva_test.cpp)
add_executable(kd_hijo_empresa app/hijo_empresa.cpp)
target_compile_options(kd_hijo_empresa PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_empresa PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_empresa PRIVATE gestion_ganchos)
add_dependencies(app_tests kd_hijo_empresa)
target_sources(app_tests PRIVATE app/cliente_eventual_programa_test.cpp) # the quick customer entry window and the sales command that shows it
target_sources(app_tests PRIVATE app/pendientes_fiscales_programa_test.cpp) # fiscal sales waiting for their print, settled with the printer
