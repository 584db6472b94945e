/*
 * Lets a test decide what the save script receives from routines outside the sales code. Every
 * override looks at its own callback when it is called and passes the arguments on unchanged, or
 * falls back to an empty result. One routine appends to the caller's list, while the others return
 * a script of their own. The callbacks are the only state, so they have to be set before the save
 * runs, and the object has to outlive it because the save is given its address.
 */
#pragma once
// The save script's routines of subsystems built apart with scripted answers: each one a test sets
// runs in its place; an unset one appends nothing, and without generaContraAsiento the
// reconciliation of a pending supplier credit note is refused, as with no routines at all.
//
//   prueba::ArmadoDePrueba s;
//   s.scriptBonosNC = [](const Ventas::DocumentoVenta &, const QString &id) { return guionDe(id); };
//   g.armado.servicios = &s;                 // Ventas::GrabacionVentas
//   Ventas::ActualizarDatos(g);

#include "sales/escritura/armado_script.h"

#include <functional>
#include <QString>

namespace prueba {

// A new object has no callback set, so a test fills in just the ones it is about.
struct ArmadoDePrueba : Ventas::ServiciosArmado {
    std::function<void(const Ventas::DocumentoVenta &d, ADODB::Guion &lista, const QString &TC,
                       const QString &IdComprobante)>
        aplicaCptesAgrupados;
    // mTieneMutuales and Rechazo are references the callback may write; with no callback both keep
    // the values the caller gave them.
    std::function<ADODB::Guion(const Ventas::DocumentoVenta &d, const QString &IdComprobante,
                               bool &mTieneMutuales, QString &Rechazo)>
        scriptMutualesFacturadas;
    std::function<ADODB::Guion(const Ventas::DocumentoVenta &d, const QString &IdComprobante)> scriptBonosNC;
    std::function<ADODB::Guion(const Ventas::DocumentoVenta &d, const QString &IdComprobante, bool Ambos)>
        scriptTareasOTFacturadas;
    std::function<ADODB::Guion(const Ventas::DocumentoVenta &d, const QString &IdComprobante, bool Ambos)>
        scriptAplicacionOT;
    // It gets the document as type, branch, number and letter, not as a DocumentoVenta like the
    // callbacks above.
    Ventas::GeneraContraAsientoFn generaContraAsiento;

    void AplicaCptesAgrupados(const Ventas::DocumentoVenta &d, ADODB::Guion &lista, const QString &TC,
                              const QString &IdComprobante) override
    {
        // Without a callback the list is left exactly as it came, with whatever it already held.
        if (aplicaCptesAgrupados)
            aplicaCptesAgrupados(d, lista, TC, IdComprobante);
    }
    ADODB::Guion ScriptMutualesFacturadas(const Ventas::DocumentoVenta &d, const QString &IdComprobante,
                                          bool &mTieneMutuales, QString &Rechazo) override
    {
        // The test comes first because calling an empty std::function throws. The empty script is
        // spelled with its type, since a bare {} cannot be an operand of the conditional.
        return scriptMutualesFacturadas ? scriptMutualesFacturadas(d, IdComprobante, mTieneMutuales, Rechazo)
                                        : ADODB::Guion{};
    }
    ADODB::Guion ScriptBonosNC(const Ventas::DocumentoVenta &d, const QString &IdComprobante) override
    {
        return scriptBonosNC ? scriptBonosNC(d, IdComprobante) : ADODB::Guion{};
    }
    ADODB::Guion ScriptTareasOTFacturadas(const Ventas::DocumentoVenta &d, const QString &IdComprobante,
                                          bool Ambos) override
    {
        return scriptTareasOTFacturadas ? scriptTareasOTFacturadas(d, IdComprobante, Ambos) : ADODB::Guion{};
    }
    ADODB::Guion ScriptAplicacionOT(const Ventas::DocumentoVenta &d, const QString &IdComprobante,
                                    bool Ambos) override
    {
        return scriptAplicacionOT ? scriptAplicacionOT(d, IdComprobante, Ambos) : ADODB::Guion{};
    }
    // Reads the callback at each call, so setting or clearing it between two saves changes the
    // answer.
    bool HayContraAsiento() override { return bool(generaContraAsiento); }
    ADODB::Guion GeneraContraAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                                     const QString &Letra, const QString &TCContra, bool Reaplica,
                                     const QString &TCNuevo, const QString &IdNuevo) override
    {
        return generaContraAsiento
                   ? generaContraAsiento(TC, Sucursal, Numero, Letra, TCContra, Reaplica, TCNuevo, IdNuevo)
                   : ADODB::Guion{};
    }
};

} // namespace prueba
