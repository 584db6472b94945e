# The program's hooks, with every library the program links. The widget-free libraries are linked
# whole, so that every hook they register is there even when no install function reaches its file.
kd_test(app_tests SHARDS 1 SOURCES app/ganchos_test.cpp app/ventana_inicial_test.cpp
  DEPS gestion_ganchos schema)
set(KD_ENTERAS)
foreach(lib platform db util lookup startup controls viewer)
  list(APPEND KD_ENTERAS "$<TARGET_FILE:${lib}>")
endforeach()
target_link_options(app_tests PRIVATE "LINKER:--whole-archive" ${KD_ENTERAS} "LINKER:--no-whole-archive")
