#pragma once
// FrmMvVadoza, "Carga de Comprobantes de Vadoza": the sales form as its callers outside the form see
// it. The form itself is declared in frmmvvadoza_interno.h, which only the form's own files include;
// its parts, and the hooks the program installs on them, are reached through their own headers
// (frmmvvadoza_encabezado.h, _lineas.h, _totales.h, _grabacion.h, _menus.h, _marco.h).
//
//   Vadoza::Formulario f = Vadoza::crear();
//   Vadoza::cargar(*f, Ventas::EntornoCarga::Programa());
//   Vadoza::ventana(*f).show();

#include <cstdint>
#include <memory>

class FrmMvVadoza;
class QObject;
class QString;
class QWidget;
namespace Ventas {
struct EntornoCarga;
struct ResultadoCarga;
} // namespace Ventas

namespace Vadoza {

struct Borrar {
    void operator()(FrmMvVadoza *f) const;
};
// The form, owned (deleting it closes nothing: close it first where the close matters).
using Formulario = std::unique_ptr<FrmMvVadoza, Borrar>;

// A new form (not loaded, not shown).
Formulario crear(QWidget *parent = nullptr);
// The form as a window.
QWidget &ventana(FrmMvVadoza &f);
// The form behind a window; nullptr when the window is none.
FrmMvVadoza *formularioDe(QObject *ventana);
// The form's load (FrmMvVadoza::Load).
Ventas::ResultadoCarga cargar(FrmMvVadoza &f, const Ventas::EntornoCarga &e);
// The document type on the form (FNTC).
QString tipo(FrmMvVadoza &f);
// The save road of the command bar's "GRABAR" with the days of the sale condition.
void grabar(FrmMvVadoza &f, std::int16_t DiasCondicion);
// The close request (the form's closeEvent decides); true when the form closed.
bool cerrar(FrmMvVadoza &f);

} // namespace Vadoza
