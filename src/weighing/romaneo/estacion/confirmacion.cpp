// The station's cmdConfirmar in its two modes.
#include "weighing/romaneo/estacion/confirmacion.h"

#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/avisoprogreso.h"
#include "weighing/romaneo/grabacion/ingreso_parcial.h"
#include "weighing/romaneo/grabacion/modificacion_romaneo.h"

namespace Romaneo {

namespace {

void modificacion(EstacionRomaneo &e)
{
    DatosModificacion d;
    d.tropa = e.vista.txtTropa.trimmed();
    d.planilla = e.PlanillaActual;
    d.cabezasDeclaradas = int(Valor::Val(e.vista.LblCantidad));
    d.tipoMatadero = e.TipoMatadero;
    // Starts at 1 because row 0 holds the headings. The cells go over as text, just as the grid
    // shows them.
    for (int f = 1; f < e.MSFlexGrid5.Rows(); ++f)
        d.filas << FilaEditada{
            e.MSFlexGrid5.TextMatrix(f, ColPesadas::Sec), e.MSFlexGrid5.TextMatrix(f, ColPesadas::Categoria),
            e.MSFlexGrid5.TextMatrix(f, ColPesadas::KgI), e.MSFlexGrid5.TextMatrix(f, ColPesadas::KgD)};
    if (!ConfirmaModificacion(d).grabado)
        return; // its failure was shown; the grid keeps the corrections
    e.inicializaGrid();
    // The notice of the long save goes before the result is told, as after a partial intake.
    AvisosProgreso::actual().CartelCerrar();
    Dialogos::MsgBox(QStringLiteral("Modificado correctamente!"), vbInformation, QStringLiteral("Aviso"));
    e.vista.cmdConfirmarEnabled = true;
    e.vista.cmdReimprimirEnabled = e.vista.cmdReimprimirUnoEnabled = false;
    e.Inicializa();
}

} // namespace

QString TextoIngresoParcial(const DatosIngresoParcial &d, const ResultadoIngreso &r)
{
    // The IR number as the operator reads it: "0001-00000007 X".
    const QString ir = r.numeroIR.trimmed();
    // Thirteen characters are cut as 4, 8 and 1: "000100000007X" gives "0001", "00000007" and "X".
    // A number of another length is shown uncut.
    const QString numero = ir.size() == 13 ? ir.left(4) + u'-' + ir.mid(4, 8) + u' ' + ir.mid(12) : ir;
    QString texto =
        r.medias > 0
            ? QStringLiteral("Tropa %1: %2 medias ingresadas al stock con el ingreso IR %3.")
                  .arg(d.tropa)
                  .arg(r.medias)
                  .arg(numero)
            : QStringLiteral("Tropa %1: rebaja grabada, sin medias para ingresar al stock.").arg(d.tropa);
    return texto +
           QStringLiteral("\r\nLa tropa queda cerrada con un remanente de %1 cabezas.").arg(d.remanente);
}

void cmdConfirmar_Click(EstacionRomaneo &e)
{
    // Disabled while the save runs, so a second click cannot start it again.
    e.vista.cmdConfirmarEnabled = false;
    if (e.Edita) {
        // Has to come before the check and the save, since both work on the grid and would miss a
        // value still in the open editor.
        e.confirmaEditor();
        if (!e.ValidarCategorias()) {
            // This return skips the end of the function, so it has to enable the button itself.
            e.vista.cmdConfirmarEnabled = true;
            return;
        }
        modificacion(e);
    } else {
        const QString tropa = e.vista.txtTropa.trimmed();
        // The remnant is taken before the intake runs and kept in d, so the message tells the same
        // figure that was handed over to be stored.
        const DatosIngresoParcial d{tropa, e.PlanillaActual,
                                    e.TotalRemanenteTropaPlanilla(tropa, e.vista.lblPlanilla)};
        const ResultadoIngreso r = IngresoParcial(d);
        // The grid is emptied whether or not the intake was stored; the waiting list is read again
        // just when it was.
        e.inicializaGrid();
        if (r.grabado) {
            e.cargarTropasPendientes();
            AvisosProgreso::actual().CartelCerrar();
            Dialogos::MsgBox(TextoIngresoParcial(d, r), vbInformation, QStringLiteral("Ingreso Parcial"));
        }
    }
    // Also reached after a failed save, whose branch has not closed the notice.
    AvisosProgreso::actual().CartelCerrar();
    e.vista.cmdConfirmarEnabled = true;
}

} // namespace Romaneo
