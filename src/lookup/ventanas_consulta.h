#pragma once
// Installs the list and tree lookup windows (Lib_FrmCons3, Lib_FrmCons3Tree) as the windows the
// lookup class shows; part of LookupUi::instalar. Until then a lookup ends as cancelled.

void instalarFormulariosConsulta();
