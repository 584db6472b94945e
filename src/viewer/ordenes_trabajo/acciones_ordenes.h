#pragma once
// AccionesOrdenes: the viewer's work-order actions built so far, on the selected row of its list.
// "&Presupuesto" and "&O. de Trabajo" start the budgets and work-order programs; "Modificar" and the
// double click (modificarCpte) hand a stored quote, work order, delivery note or order note to its
// program; "Generar OT/PR" shows the dialog of a reception's work order and quote; "Ver estados"
// the form that corrects the selected document's status history; "Asociar OT RM" the dialog that
// links a work order to a delivery note; "&Requerimiento" and "Solicitud Cotización" a reception's
// requirement and purchase request; the file buttons and "Asociar documento/imagen" record, remove,
// open and associate the document's files; "&Análisis Daño/Tec", "Config. Analisis" and the reprint
// buttons its analyses and their templates. A row whose
// identifier is not a stored document's form is handed to no program. The change of a reception opens
// the sales form in this program: the sales form's library overrides modificarCpte for it
// (AccionesVisorVentas); here it tells the operator the option is not available.
//
//   AccionesVisor::instalar(std::make_unique<AccionesOrdenes>());

#include "viewer/acciones_visor.h"

#include <QString>

namespace ModGlobal {
class TrampaErrores;
}

class AccionesOrdenes : public AccionesVisor {
public:
    void CmdPresupuesto_Click(FrmFCRmPendientes &visor) override;
    void CmdOT_Click(FrmFCRmPendientes &visor) override;
    void CmdModificar_Click(FrmFCRmPendientes &visor) override;
    void CmdGenerar_Click(FrmFCRmPendientes &visor) override;
    // "Ver estados": the status history form of the selected document.
    void cmdVerEstados_Click(FrmFCRmPendientes &visor) override;
    // "Asociar OT RM": the dialog that links work orders to delivery notes.
    void cmdAsociarOTPR_Click(FrmFCRmPendientes &visor) override;
    // "&Requerimiento": the selected reception's requirement, then the reception opened for change.
    void CmdRequerimiento_Click(FrmFCRmPendientes &visor) override;
    // "Solicitud Cotización": the purchase request of the selected reception's requirement.
    void cmdSolicitudCpra_Click(FrmFCRmPendientes &visor) override;
    // The files of the selected document (txtidcpte): "&Agregar" (0) files a chosen file in the
    // documents folder and records it, "&Borrar" (1) removes the selected row's record, "&Abrir" (2)
    // opens the selected file; "Asociar documento/imagen" copies a file into the reception's folder.
    void cmdBotones_Click(FrmFCRmPendientes &visor, int Index) override;
    void cmdAsociarDocREC_Click(FrmFCRmPendientes &visor) override;
    // "&Análisis Daño/Tec": the analyses form of the selected reception (complement 0 only).
    void CmdAnalisis_Click(FrmFCRmPendientes &visor) override;
    // "Config. Analisis": the analysis templates form.
    void cmdAdministrarAnalisis_Click(FrmFCRmPendientes &visor) override;
    // The reprint buttons: the recorded damage (0) or technical (1) analysis generated again.
    void cmdReimprimeAnalisis_Click(FrmFCRmPendientes &visor, int Index) override;

    // "&Ver / Imprimir": the selected document's report on screen (complement "0"), then the focus
    // back on the list; with no row selected, "Debe seleccionar al menos un comprobante!!!".
    void CmdVer_Click(FrmFCRmPendientes &visor) override;
    // "Email": the selected document's report as the attachment of the e-mail form (complement "0"),
    // then the focus back on the list; with no row selected, the same message as "&Ver / Imprimir".
    void CmdEmail_Click(FrmFCRmPendientes &visor) override;
    // The spreadsheet button: every row of the list, ticked or not, on a landscape sheet.
    void CmdExcel_Click(FrmFCRmPendientes &visor) override;

    // A right click on a reception row: the menu MNU_EMERGENTE_REC of frmMenuREC; its views show the
    // reception (complement "0"), its analysis ("1") or its requirement ("2"), and "Cambiar estado"
    // changes the state of the ticked rows, or of the selected one (which gets a tick) when none is.
    // Any other click, no row selected or another type: nothing.
    void ListView1_MouseDown(FrmFCRmPendientes &visor, int Button) override;
    // The change of state: the status chosen from the catalogue, the confirmation, each row's
    // movement or closing, the rows' status column in bold and the status's colour, and the end notice
    // counting the rows stored. A run-time error goes to the error dialog under "ListView1": Retry
    // runs the failed step again, Ignore goes on with the next (the next row), any other answer ends
    // the change.
    void CambiarEstado(FrmFCRmPendientes &visor);

    // Opens the selected document for change; nothing on an empty list, no selection or a type that
    // has no change here.
    virtual void modificarCpte(FrmFCRmPendientes &visor);

protected:
    void cambiarEstado(FrmFCRmPendientes &visor, ModGlobal::TrampaErrores &t);
    // The selected row of the viewer's list (its account, type and identifier); false when the list
    // is empty or has no row selected.
    struct FilaVisor {
        QString cuenta;
        QString tc;
        QString id;
        QString nroCpte1;
        QString nroCpte2;
        QString complemento;
    };
    static bool filaSeleccionada(const FrmFCRmPendientes &visor, FilaVisor &fila);
};
