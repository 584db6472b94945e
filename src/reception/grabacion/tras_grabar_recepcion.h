#pragma once
// What follows a stored reception once its transaction committed: the e-mail trigger "PRA" of the
// reception and, with the print button down, the reception printed (the print work table filled
// with the chapters' separator lines, then the print driver with the report variant "PR"). Neither
// can undo the stored reception: a failure is told and the next step runs.
//
//   Recepcion::ServiciosTrasGrabarRecepcion s = Recepcion::serviciosTrasGrabarDelPrograma();
//   f.mServiciosTrasGrabar = s;   // a test puts doubles in their place
//   f.TrasGrabar();

#include "platform/servicios.h"

#include <functional>
#include <QString>

namespace Recepcion {

struct ServiciosTrasGrabarRecepcion {
    // ModGlobal::DisparaEventoMail: trigger code, customer account, type and key.
    std::function<void(const QString &Codigo, const QString &Cuenta, const QString &TC, const QString &Id)>
        DisparaEventoMail;
    // The fill run of the print work table: type, point of sale, number, letter, complement and the
    // separator lines between chapters.
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Complemento, int Lineas)>
        GeneraAuxiliarComprobante;
    // The print driver: type, key, complement and report variant, to the type's own destination.
    std::function<void(const QString &TC, const QString &Id, const QString &Complemento,
                       const QString &Variante)>
        ImprimirComprobante;
};
KD_SERVICIOS(ServiciosTrasGrabarRecepcion, DisparaEventoMail, GeneraAuxiliarComprobante, ImprimirComprobante)

// The program's routines: the e-mail trigger and the print road of the output layer.
ServiciosTrasGrabarRecepcion serviciosTrasGrabarDelPrograma();

} // namespace Recepcion
