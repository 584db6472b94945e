#pragma once
// A reception's requirement of materials and services and its purchase request. The requirement is
// the reception's header copied as complement 2 (copiarComprobante: the server's day in its dates,
// the logged-in user, every other column as it stands, bound by its column class, TipoSegunCampo),
// made once per reception and only after its analysis (complement 1); the checks and the copy run in
// one transaction under a lock keyed by the reception. The purchase request ("SCOT") takes the
// requirement's article lines, under the reception's identifier and account; a request made again
// replaces its lines.
//
//   if (Visor::GenerarRequerimiento(tc, id, complemento)) acciones.modificarCpte(visor);
//   Visor::GenerarSolicitudCotizacion(tc, id);

#include "platform/ado/ado.h"

#include <QString>

namespace Visor {

// The quote code of a column by its ADO type: "@" numbers (3, 5, 6, 11), "'" quoted texts and dates
// (135, 202, 203, 129, 200, 201), "" anything else (written as its text).
QString TipoSegunCampo(int elTipo);

// Copies the header of TC, IDCOMPROBANTE and the source complement as complement comDestino (the
// columns of the copy of rows, ColumnasCopiables), on the connection (within the caller's
// transaction when one is open). Nothing when the type or the identifier is blank or there is no
// source header. Returns whether a header was written; raises the engine's error when the statement
// fails.
bool copiarComprobante(ADODB::Connection &cn, const QString &TC, const QString &IDCOMPROBANTE, int origen,
                       int comDestino);

inline constexpr const char *MensajeRequerimientoSoloRecepcion =
    "El Requerimiento de Materiales/Servicios solo puede realizarse desde una Recepción de Equipo.";
inline constexpr const char *MensajeRequerimientoSinAnalisis =
    "Debe generar un análisis técnico/análisis de daño para la Recepción de Equipo seleccionada antes de "
    "generar el RQ-M & RQ-S.";
inline constexpr const char *MensajeRequerimientoExiste =
    "Ya existe un Requerimiento de Materiales/Servicios para la Recepción de Equipo seleccionada.";
inline constexpr const char *MensajeSolicitudSoloRecepcion =
    "La solicitud de compra solo puede realizarse desde una Recepción de Equipo.";
inline constexpr const char *MensajeSolicitudSinRequerimiento =
    "Debe generar un Requerimiento de Materiales/Servicios para la Recepción de Equipo seleccionada.";

// "&Requerimiento" on the selected row (its type, identifier and complement text): the checks, the
// copy and their messages. Returns whether the reception is then opened for change (after the copy
// was tried, whatever its outcome).
bool GenerarRequerimiento(const QString &TC, const QString &IdComprobante, const QString &complemento);

// "Solicitud Cotización" on the selected row. Returns the lines written.
int GenerarSolicitudCotizacion(const QString &TC, const QString &IdComprobante);

} // namespace Visor
