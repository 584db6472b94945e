#pragma once
// The work mode of this computer, without windows: what the window frmModoTrabajo
// (payments/frmmodotrabajo.h) shows at its load and what its Aceptar stores. Three settings of group
// "DATOS" carry the computer's name in upper case: the work mode ModoTpv_<PC>, the usual document
// type <pc>_CUVX_CPTE_PC and the folder of the electronic-invoice report files
// <PC>_RUTA_FORMULARIOS_EFACTURA.
//
//   ModoTrabajo::Eleccion e = ModoTrabajo::Cargar();   // writes "PERSONALIZADO" when the format is blank
//   e.formato = ModoTrabajo::Formato::Mm80;
//   ModoTrabajo::Grabar(e);

#include <QString>

namespace ModoTrabajo {

enum class Modo { PuntoDeVenta, Completo, General };
enum class Formato { A4, Mm58, Mm80, Personalizado };

struct Eleccion {
    Modo modo = Modo::General;
    QString comprobante; // the usual document type, as typed
    Formato formato = Formato::Personalizado;
    QString leyendaGeneral; // "Configuración General Modo : " + PUNTO DE VENTA or NORMAL
};

// The keys of this computer (`maquina` the machine name; upper case, the first two trimmed).
QString ClaveModo(const QString &maquina);
QString ClaveComprobante(const QString &maquina);
QString ClaveRuta(const QString &maquina);

// The work mode a stored value selects: "P" point of sale, "N" complete, anything else the general
// setting (trimmed, any case).
Modo ModoDeValor(const QString &valor);
// The folder of a print format under `carpeta`: the folder with one separator, then
// "RPTS_EFACTURA\", "RPTS_EFACTURA58MM\" or "RPTS_EFACTURA80MM\"; empty for Personalizado.
QString RutaDeFormato(Formato formato, const QString &carpeta);

// The load: the settings of this computer (ToziJix2::NombreMaquina) read, "PERSONALIZADO" stored in
// FormatoImpresionEfactura when it is blank, the format chosen from it or from the general folder.
Eleccion Cargar();
// Aceptar: the mode, the usual document type (trimmed) and, but for Personalizado, the folder under
// the report folder (ToziJix2::CarpetaInformes).
void Grabar(const Eleccion &e);

} // namespace ModoTrabajo
