#pragma once
// The viewer's actions that open the sales form in the same program: "&Recepcion" (a new reception,
// launch value "REC") and "Remito" (a new delivery note, "SOLOREMITOS"). The business unit chosen in
// the viewer becomes the run's; the form is opened by another form (pLlamadaInterna, gLineaDeComando),
// so it takes the viewer's connection and login. The viewer stays usable while the form is open;
// closing the form releases it, and the next opening creates a fresh one. "Modificar" (and the double
// click) on a reception opens it for change in the sales form ("ModificacionRecepcion|"); the other
// types go to the suite's programs as AccionesOrdenes hands them.
//
//   AccionesVisor::instalar(std::make_unique<AccionesVisorVentas>());

#include "sales/formulario/frmmvvadoza_interno.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"

#include <functional>
#include <QPointer>

class AccionesVisorVentas : public AccionesOrdenes {
public:
    // The environment of each load (the program's by default; tests give their own).
    std::function<Ventas::EntornoCarga()> entorno = [] { return Ventas::EntornoCarga::Programa(); };

    void CmdRecepcion_Click(FrmFCRmPendientes &visor) override;
    void CmdRemito_Click(FrmFCRmPendientes &visor) override;
    void modificarCpte(FrmFCRmPendientes &visor) override;

    // The sales form opened last, while it is open.
    FrmMvVadoza *formulario() const { return m_formulario; }

    // Opens the sales form with a command line, from the viewer; for the change of a stored document
    // when modificacion is set.
    void abrirVentas(FrmFCRmPendientes &visor, const QString &lineaDeComando, bool modificacion = false);

private:
    QPointer<FrmMvVadoza> m_formulario;
};
