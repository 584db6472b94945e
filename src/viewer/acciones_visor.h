#pragma once
// AccionesVisor: the work-order actions the viewer's window hands on. "Modificar" and the double click
// on the document list, "&Grabar" of the status frame, the file buttons "&Agregar",
// "&Borrar" and "&Abrir", the spreadsheet button and the action buttons of the window call the
// installed object, with the window, so it reads the selected row and the filters as it needs.
// A handler not overridden belongs to a subsystem not built yet: it tells the operator "Opcion no
// Implementada!"; "&Grabar" of the status frame is built here (the movement, the closing of a work
// order its status finishes, the notice and the history). The sales form's library installs the program's (a
// hook of the program, "AccionesVisor::instaladas"); while nothing is installed the buttons keep their
// enabled states and do nothing, and once hooks are required that is an error naming the hook.
//
//   class MisAcciones : public AccionesVisor {
//       void CmdModificar_Click(FrmFCRmPendientes &visor) override { ... }
//   };
//   AccionesVisor::instalar(std::make_unique<MisAcciones>());

#include <memory>

class FrmFCRmPendientes;

class AccionesVisor {
public:
    virtual ~AccionesVisor() = default;

    // Opening documents: new reception, new delivery note, quote, work order, change of the
    // selected document (also the double click on the list).
    virtual void CmdRecepcion_Click(FrmFCRmPendientes &);
    virtual void CmdRemito_Click(FrmFCRmPendientes &);
    virtual void CmdPresupuesto_Click(FrmFCRmPendientes &);
    virtual void CmdOT_Click(FrmFCRmPendientes &);
    virtual void CmdModificar_Click(FrmFCRmPendientes &);
    // Documents from a reception: work order and quote, analyses, requirement, purchase request.
    virtual void CmdGenerar_Click(FrmFCRmPendientes &);
    virtual void CmdAnalisis_Click(FrmFCRmPendientes &);
    virtual void CmdRequerimiento_Click(FrmFCRmPendientes &);
    virtual void cmdSolicitudCpra_Click(FrmFCRmPendientes &);
    virtual void cmdAdministrarAnalisis_Click(FrmFCRmPendientes &);
    // "Reimprimir A. de daños" (0) and "Reimprimir A. técnico" (1).
    virtual void cmdReimprimeAnalisis_Click(FrmFCRmPendientes &, int /*Index*/);
    // Printing, e-mail, spreadsheet, states, links.
    virtual void CmdVer_Click(FrmFCRmPendientes &);
    virtual void CmdEmail_Click(FrmFCRmPendientes &);
    virtual void CmdExcel_Click(FrmFCRmPendientes &);
    virtual void cmdVerEstados_Click(FrmFCRmPendientes &);
    virtual void cmdAsociarOTPR_Click(FrmFCRmPendientes &);
    // The status frame's "&Grabar" ("Agregar Estado" is the window's own).
    virtual void CmdGrabar_Click(FrmFCRmPendientes &);
    // Files of the selected document: "&Agregar" (0), "&Borrar" (1), "&Abrir" (2), and
    // "Asociar documento/imagen".
    virtual void cmdBotones_Click(FrmFCRmPendientes &, int /*Index*/);
    virtual void cmdAsociarDocREC_Click(FrmFCRmPendientes &);
    // A mouse press on the document list (Button 1 left, 2 right); nothing here.
    virtual void ListView1_MouseDown(FrmFCRmPendientes &, int /*Button*/) {}

    // The installed actions (nullptr when none; with hooks required, the error naming the hook) and
    // their installation, which returns the ones installed before. The program's state put back to
    // its start leaves none installed.
    static AccionesVisor *instaladas();
    static std::unique_ptr<AccionesVisor> instalar(std::unique_ptr<AccionesVisor> acciones);
};
