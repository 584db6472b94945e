#pragma once
// The article card beside the sales form ("Info", chkDatosImg): a hook of the program
// ("Ventas::preparaFichaArticulo") that gives each sales form its card when the form fills its
// services: the builder frmDatosImagen (one card per form, made at the first reference and kept),
// InicializaDatosImagen and the line filling's cargarArticulo. Without it the form has no card.
//
//   Ventas::fijarPreparaFichaArticulo(&conectarFichaArticulo);   // what the program installs

class FrmMvVadoza;

namespace Ventas {

using PreparaFicha = void (*)(FrmMvVadoza &formulario);
// Installs the hook; returns the one installed before.
PreparaFicha fijarPreparaFichaArticulo(PreparaFicha preparar);
// Gives the form its card through the hook; without it the form has none (and once hooks are
// required, an error naming the hook).
void PreparaFichaArticulo(FrmMvVadoza *formulario);

} // namespace Ventas
