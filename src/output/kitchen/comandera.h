#pragma once
// The kitchen and bar ticket printers of this workstation: "Comanderas.cfg" in the INI folder, a
// file of fixed 910-byte records in the Windows-1252 code page, one per workstation and printer
// (a workstation may have one for the kitchen and one for the bar). The record says on which serial
// port the printer is and which optional parts of a ticket it prints. No part of the program writes
// the file, and reading it never creates it.
//
//   bool hallada = false;
//   ModGlobal::LeeComandera(hallada, QStringLiteral("COCINA"));   // empty name: the first printer
//   if (hallada)
//       abrir(ModGlobal::gComandera.Puerto);                        // "COM3"
//
// The fields keep their widths as read (filled with blanks or NUL bytes); read them cleaned through
// LimpiaTextoFijo or the accessors.

#include <QByteArray>
#include <QString>

namespace ModGlobal {

// One record of Comanderas.cfg: the fields this program reads, as texts of their widths.
struct RegistroComandera {
    static constexpr int Largo = 910;

    QString Equipo;             // machine name + "|" + user name (254)
    QString NombreComandera;    // the printer's name; blank: never chosen (150)
    QString Puerto;             // "COM" and the port number (5)
    QString MuestraEmpresa;     // "S": the company name line (1)
    QString TextoEmpresa;       // blank: the setting NOMBRE (150)
    QString MuestraDireccion;   // "S": the address line (1)
    QString TextoDireccion;     // blank: the settings CALLE, NUMERO and LOCALIDAD (150)
    QString MuestraComprobante; // "S": the document type and number line (1)
    QString MuestraCliente;     // "S": the customer's name line (1)
    QString MuestraPie;         // "S": the footer, on full tickets only (1)
    QString TextoPie;           // (150)
    QString LineaDetallada;     // "S": print mode reset before each line, priced lines in two rows (1)

    // The record read from its 910 bytes.
    static RegistroComandera desdeBytes(const QByteArray &bytes);

    // An option field holds "S" (any case, fill and blanks dropped).
    static bool activo(const QString &campo);
};

// The record left by the last LeeComandera that found one (after a failed search it must not be used).
extern RegistroComandera gComandera;

// The name of the file in the INI folder.
inline const QString ArchivoComanderas = QStringLiteral("Comanderas.cfg");

// Reads the file's whole records in order and keeps in gComandera the first whose cleaned Equipo
// equals this workstation's key (without regard to case), whose cleaned name is not blank and, when
// NombreComandera is not empty, equals it without regard to case; Encontrada becomes true then and is
// left as it was otherwise (callers set it false first). A missing or unreadable file, or a part
// shorter than a record, finds nothing without a word.
void LeeComandera(bool &Encontrada, const QString &NombreComandera);

} // namespace ModGlobal
