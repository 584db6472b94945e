#pragma once
// The report of the viewer's selected document and the spreadsheet of its list. The print layer lies
// above the viewer: its fill run of the print work table (hook "Visor::GeneraAuxiliarComprobante")
// and its print driver (hook "Visor::ImprimirComprobante") are installed by the program; where none
// is installed (a test) nothing is prepared or printed, and once hooks are required that is an error
// naming the hook.
//
//   Visor::VerComprobante(QStringLiteral("OT"), QStringLiteral("000100000012X"), QStringLiteral("0"));
//   ModExportarExcel::ExportaListViewAExcel(Visor::ListaParaExcel(modelo, anchoEnTwips), true, false,
//                                          -1, -1, -1);

#include "util/exportarexcel.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

class ModeloListView;

namespace Visor {

// The report window on screen, as the print driver numbers its destinations.
inline constexpr std::int16_t DestinoPantalla = 0;

// ModGlobal.GeneraAuxiliarComprobante: type, point of sale, number, letter, complement and the print
// option (the call's seven empty texts and False are the print layer's).
using RutinaGeneraAuxiliarVisor =
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Complemento, int Opcion)>;
// A file written by the print driver: its path and whether it is HTML (else PDF).
inline constexpr std::int16_t DestinoArchivo = 2;
struct ArchivoImpresion {
    QString ruta;
    bool html = false;
};
// ModGlobal.ImprimirComprobante: type, identifier, complement, report variant, destination (the file,
// for DestinoArchivo) and the by-e-mail flag (a single copy); the selection stays on the identifier.
// Parametros: the report values the fill run gave (a receipt's totals and concept; element 0 empty).
using RutinaImprimirVisor = std::function<void(
    const QString &TC, const QString &IdComprobante, const QString &Complemento, const QString &Variante,
    std::int16_t Destino, bool PorEmail, const ArchivoImpresion &Archivo, const QStringList &Parametros)>;
// The receipts' fill run of the print work table (hook "Visor::GeneraAuxiliarRecibo"), for a receipt
// ("CB", "CBCT", "CBFP"): type, point of sale, number and letter; appends the receipt report's values
// to Formulas. False when its rows are incomplete (the operator has been told): it is not printed.
using RutinaGeneraAuxiliarReciboVisor =
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, QStringList &Formulas)>;
// ModGlobal.ObtieneMailsContactos (hook "Visor::ObtieneMailsContactos"): the recipients of the account
// for the type. ModGlobal.GeneraArchivoPie (hook "Visor::GeneraArchivoPie"): writes the e-mail footer
// page and gives its path.
using RutinaMailsContactos = std::function<QString(const QString &TC, const QString &Cuenta)>;
using RutinaArchivoPie = std::function<void(QString &Ruta)>;
void fijarObtieneMailsContactos(RutinaMailsContactos rutina);
void fijarGeneraArchivoPie(RutinaArchivoPie rutina);
QString ObtieneMailsContactos(const QString &TC, const QString &Cuenta);
void GeneraArchivoPie(QString &Ruta);

// The e-mail form FrmEnviar as the viewer hands it a document: its members and its boxes by data
// field. The messaging subsystem shows it (hook "Visor::FrmEnviar"); the operator sends from there.
struct FrmEnviarVisor {
    bool MostrarAntes = true;
    QString ArchivoWeb; // the footer page
    QString TC, IdComprobante, Cuenta;
    QString De, Para, Asunto, Mensaje; // the boxes "De", "Para", "Asunto", "Mensaje"
    QString txtAttach;                 // the attachment
};
using RutinaFrmEnviar = std::function<void(FrmEnviarVisor &Formulario)>;
void fijarFrmEnviar(RutinaFrmEnviar rutina);
void FrmEnviar(FrmEnviarVisor &Formulario);

// The sending folder of this moment, the messaging's (Mensajeria::CarpetaEnvio): E-MAILS/ENVIOS/<date,
// "-" for "/">/<time, "." for ":"> under the messaging's temporary folder, each level readable only by
// the user, a folder of its own for each export. Empty when a level cannot be made.
QString CarpetaEnvioMail();

// "Email" on a listed document: its report exported into the sending folder as "<account>1.<ext>" in
// the configured format (eMail_formatoadjunto: empty or "PDF" a PDF, "HTML" or "HTM" an HTML page,
// the extension as configured), then the e-mail form filled: sender (the logged-in user's
// Email_Nombre, else the setting email_de), the account's contacts, the subject (the type's
// description and the identifier) and the attachment. An account that cannot name a file inside the
// folder, a format the report component cannot write or a folder that cannot be made stop it with a
// message ("Aviso"), before anything is written.
void EnviaComprobantePorMail(const QString &TC, const QString &IdComprobante, const QString &Cuenta,
                             const QString &IdComplemento);
void fijarGeneraAuxiliarComprobante(RutinaGeneraAuxiliarVisor rutina);
void fijarImprimirComprobante(RutinaImprimirVisor rutina);
void fijarGeneraAuxiliarRecibo(RutinaGeneraAuxiliarReciboVisor rutina);
void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Complemento, int Opcion);
void ImprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                         const QString &Variante, std::int16_t Destino, bool PorEmail,
                         const ArchivoImpresion &Archivo = {}, const QStringList &Parametros = {QString()});

// The report of a listed document in the report window: its print work table with the complement
// and option 3 (a receipt's by the receipts' fill run, whose totals go to the driver), then the
// driver on screen with the type as the report variant.
void VerComprobante(const QString &TC, const QString &IdComprobante, const QString &IdComplemento);

// The list's rows and columns as the spreadsheet export reads them: every row with its tick, each
// column with its caption, its width in twips (`anchoTwips` of its width in letters; a column of
// width 0, hidden, stays 0 and is not exported) and its position.
ModExportarExcel::Lista ListaParaExcel(const ModeloListView &modelo,
                                       const std::function<double(int letras)> &anchoTwips);

} // namespace Visor
