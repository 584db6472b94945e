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

class ModeloListView;

namespace Visor {

// The report window on screen, as the print driver numbers its destinations.
inline constexpr std::int16_t DestinoPantalla = 0;

// ModGlobal.GeneraAuxiliarComprobante: type, point of sale, number, letter, complement and the print
// option (the call's seven empty texts and False are the print layer's).
using RutinaGeneraAuxiliarVisor =
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Complemento, int Opcion)>;
// ModGlobal.ImprimirComprobante: type, identifier, complement, report variant, destination and the
// by-e-mail flag (a single copy); the selection stays on the given identifier.
using RutinaImprimirVisor =
    std::function<void(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                       const QString &Variante, std::int16_t Destino, bool PorEmail)>;
void fijarGeneraAuxiliarComprobante(RutinaGeneraAuxiliarVisor rutina);
void fijarImprimirComprobante(RutinaImprimirVisor rutina);
void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Complemento, int Opcion);
void ImprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                         const QString &Variante, std::int16_t Destino, bool PorEmail);

// The report of a listed document in the report window: its print work table with the complement
// and option 3, then the driver on screen with the type as the report variant.
void VerComprobante(const QString &TC, const QString &IdComprobante, const QString &IdComplemento);

// The list's rows and columns as the spreadsheet export reads them: every row with its tick, each
// column with its caption, its width in twips (`anchoTwips` of its width in letters; a column of
// width 0, hidden, stays 0 and is not exported) and its position.
ModExportarExcel::Lista ListaParaExcel(const ModeloListView &modelo,
                                       const std::function<double(int letras)> &anchoTwips);

} // namespace Visor
