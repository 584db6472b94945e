/*
 * Handles the work-order buttons of the viewer's window, turning the selected row of the document
 * list into a program launch, a message or a modal form. Most handlers start at filaSeleccionada,
 * which copies the row's cells into a FilaVisor, then test the document type and identifier before
 * anything is opened. Launches go through lanzar, and the change of a document through
 * modificarCpte, which CmdModificar_Click and CmdRequerimiento_Click share. Nothing is kept
 * between clicks: the window is handed in and its selection is read afresh.
 */
#include "viewer/acciones_ordenes.h"

#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/errorvb.h"
#include "platform/servicios.h"
#include "util/listview_reporte.h"
#include "util/menuexes.h"
#include "util/modelo_listview.h"
#include "viewer/analisis.h"
#include "viewer/apertura_cptes.h"
#include "viewer/frmasociarotrm.h"
#include "viewer/frmconfiguracionanalisis.h"
#include "viewer/frmestadosot.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/frmgenerar.h"
#include "viewer/frmimprimiranalisis.h"
#include "viewer/generar_cpte.h"
#include "viewer/impresion_visor.h"
#include "viewer/requerimiento.h"
#include "viewer/visor_filas.h"

namespace {

// The simple flag picks which of the two menu launchers gets the program and its parameter. Both
// fill tarea, which is dropped here, so a caller learns nothing about the started task.
void lanzar(Visor::Lanzamiento l)
{
    std::int32_t tarea = 0;
    if (l.simple)
        ModGlobal::MenuExesSimple(l.programa, l.parametro, tarea);
    else
        ModGlobal::MenuExes(l.programa, l.parametro, tarea);
}

void focoEnLista(FrmFCRmPendientes &visor)
{
    if (visor.ListView1)
        visor.ListView1->setFocus();
}

} // namespace

// Leaves fila untouched when it returns false, so a caller that ignores the result works with
// empty texts. The view's row number indexes the model directly, so both must keep the same row
// order. With 5 rows, 0 to 4 are accepted; -1 (no current row) and 5 are refused.
bool AccionesOrdenes::filaSeleccionada(const FrmFCRmPendientes &visor, FilaVisor &fila)
{
    const ModeloListView *m = visor.modeloLista;
    if (!m || !visor.ListView1 || m->CantidadFilas() == 0)
        return false;
    const int i = visor.ListView1->filaActual();
    if (i < 0 || i >= m->CantidadFilas())
        return false;
    fila.cuenta = m->texto(i, Visor::ColCuenta);
    fila.tc = m->texto(i, Visor::ColTC);
    fila.id = m->texto(i, Visor::ColNroCpte);
    fila.nroCpte1 = m->texto(i, Visor::ColNroCpte1);
    fila.nroCpte2 = m->texto(i, Visor::ColNroCpte2);
    fila.complemento = m->texto(i, Visor::ColComplemento);
    return true;
}

void AccionesOrdenes::CmdVer_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila)) {
        Dialogos::MsgBox(QStringLiteral("Debe seleccionar al menos un comprobante!!!"), vbQuestion,
                         QStringLiteral("Aviso al operador"));
        return;
    }
    // The type and identifier are trimmed here because filaSeleccionada copies the cells as they
    // stand.
    Visor::VerComprobante(fila.tc.trimmed(), fila.id.trimmed(), QStringLiteral("0"));
    focoEnLista(visor);
}

void AccionesOrdenes::CmdExcel_Click(FrmFCRmPendientes &visor)
{
    if (!visor.modeloLista || !visor.ListView1)
        return;
    ListViewReporte *lista = visor.ListView1;
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so a column measured at 80 pixels is
    // handed on as 1200.
    constexpr double TwipsPorPixel = 15;
    ModExportarExcel::ExportaListViewAExcel(
        Visor::ListaParaExcel(*visor.modeloLista,
                              [lista](int letras) { return lista->anchoLetras(letras) * TwipsPorPixel; }),
        true, false, -1, -1, -1);
}

void AccionesOrdenes::CmdOT_Click(FrmFCRmPendientes &visor)
{
    lanzar(Visor::LanzamientoOT());
    focoEnLista(visor);
}

void AccionesOrdenes::CmdPresupuesto_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    // A selected reception gives its type and identifier to the quote. Another type, or no row at
    // all, starts the quote with both empty instead of refusing.
    if (filaSeleccionada(visor, fila) && Visor::EsRecepcion(fila.tc)) {
        if (!Visor::EsIdentificadorCpte(fila.id)) {
            Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                             QStringLiteral("Aviso"));
            return;
        }
        lanzar(Visor::LanzamientoPresupuesto(fila.tc, fila.id));
    } else {
        lanzar(Visor::LanzamientoPresupuesto(QString(), QString()));
    }
    focoEnLista(visor);
}

void AccionesOrdenes::CmdModificar_Click(FrmFCRmPendientes &visor)
{
    modificarCpte(visor);
}

// Reads the selection again by itself, so a caller needs no row in hand but depends on the
// selection not having moved.
void AccionesOrdenes::modificarCpte(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila))
        return;
    const std::optional<Visor::Lanzamiento> l = Visor::LanzamientoModificacion(fila.tc, fila.id);
    // A type with no launch is dropped in silence, except a reception, which goes on to the
    // identifier check and then to the "not implemented" notice. Past this line an empty l
    // therefore means a reception.
    if (!l && !Visor::EsRecepcion(fila.tc))
        return;
    // The identifier is checked just for the types whose launch carries it; the others go on with
    // whatever the cell holds.
    if (Visor::ModificacionConIdentificador(fila.tc) && !Visor::EsIdentificadorCpte(fila.id)) {
        Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    if (l)
        lanzar(*l);
    else
        Servicios::avisoNoImplementada();
}

void AccionesOrdenes::CmdGenerar_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila))
        return;
    if (!Visor::EsIdentificadorCpte(fila.id)) {
        Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    // The proposal is worked out from the row before the form exists, and its four values are set
    // before Form_Load runs, so the form loads with them in place.
    const Visor::PropuestaGenerar p =
        Visor::ProponerGenerar(fila.id, fila.nroCpte1, fila.nroCpte2, fila.cuenta);
    FrmGenerar f(&visor);
    f.NroRec = p.NroRec;
    f.NroOT = p.NroOT;
    f.NroPres = p.NroPres;
    f.Cuenta = p.Cuenta;
    f.Form_Load();
    Dialogos::MostrarModal(&f);
    focoEnLista(visor);
}

void AccionesOrdenes::cmdVerEstados_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila))
        return;
    // The form lives on the stack with the window as parent. It is destroyed on return, before the
    // window, so Qt never deletes it a second time.
    frmEstadosOT f(&visor);
    f.pTC = fila.tc;
    f.pIdComprobante = fila.id;
    f.Form_Load();
    Dialogos::MostrarModal(&f);
}

void AccionesOrdenes::cmdAsociarOTPR_Click(FrmFCRmPendientes &visor)
{
    FrmAsociarOTRM f(&visor);
    Dialogos::MostrarModal(&f);
}

// With no row selected the type reads as empty, and the refusal of another type is told.
void AccionesOrdenes::CmdRequerimiento_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    filaSeleccionada(visor, fila);
    if (Visor::EsRecepcion(fila.tc) && !Visor::EsIdentificadorCpte(fila.id)) {
        Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    // The document opens for change just when the requirement was generated; modificarCpte then
    // takes the row selected at that moment.
    if (Visor::GenerarRequerimiento(fila.tc, fila.id, fila.complemento))
        modificarCpte(visor);
}

void AccionesOrdenes::cmdSolicitudCpra_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    // The result is ignored on purpose of the flow: with no row the type is empty, the identifier
    // check is passed over, and GenerarSolicitudCotizacion receives empty texts.
    filaSeleccionada(visor, fila);
    if (Visor::EsRecepcion(fila.tc) && !Visor::EsIdentificadorCpte(fila.id)) {
        Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    Visor::GenerarSolicitudCotizacion(fila.tc, fila.id);
}

void AccionesOrdenes::CmdAnalisis_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    filaSeleccionada(visor, fila);
    // An empty or non-numeric complement converts to 0 and passes; "1" is refused with the same
    // message as another document type.
    if (!Visor::EsRecepcion(fila.tc) || fila.complemento.trimmed().toInt() != 0) {
        Dialogos::MsgBox(QString::fromUtf8(Visor::MensajeAnalisisSoloRecepcion), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    // This check is the file-name one, not EsIdentificadorCpte, because the reception number
    // becomes part of the analysis file's name.
    if (!Visor::EsRecepcionParaArchivo(fila.id)) {
        Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    frmImprimirAnalisis f(&visor);
    f.NroRec = fila.id.trimmed();
    f.cargar();
    Dialogos::MostrarModal(&f);
}

void AccionesOrdenes::cmdAdministrarAnalisis_Click(FrmFCRmPendientes &visor)
{
    frmConfiguracionAnalisis f(&visor);
    f.Form_Load();
    Dialogos::MostrarModal(&f);
}

void AccionesOrdenes::cmdReimprimeAnalisis_Click(FrmFCRmPendientes &visor, int Index)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila))
        return;
    if (!Visor::EsRecepcion(fila.tc)) {
        Dialogos::MsgBox(QString::fromUtf8(Visor::MensajeAnalisisSoloRecepcion), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    Visor::IdsAnalisis ids;
    try {
        ids = Visor::IdsDeAnalisis(fila.id);
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
        return;
    }
    // Index 0 takes the damage analysis and the letter "D"; another index takes the technical one
    // and "T". An id of 0 means no such analysis is recorded, and the click then ends without a
    // message.
    const int id = Index == 0 ? ids.danos : ids.tecnico;
    if (id != 0)
        frmImprimirAnalisis::ImprimirReporteDeAnalisis(
            QString::number(id), fila.id.trimmed(), Index == 0 ? QStringLiteral("D") : QStringLiteral("T"));
}
