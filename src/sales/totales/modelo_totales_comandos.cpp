// The totals dialog's buttons beyond accept and cancel, what it does each time it becomes active
// and its key preview, plus the duplicate-cheque test of the payment grid. Every step of a button
// or key handler runs under a trap that passes a failure over and goes on with the next step.

#include "platform/estado_global.h"
#include "platform/servicios.h"
#include "platform/teclas_vb.h"
#include "platform/trampa.h"
#include "sales/totales/modelo_totales.h"
#include "util/formato.h"

namespace Ventas {

KD_GLOBAL(bool, gGeneracionPorLote, false);

namespace {

using TeclasVB::TeclaEnter;
using TeclasVB::TeclaEscape;
constexpr int vbKeyF2 = 113;
constexpr int vbKeyF5 = 116;
constexpr int vbShiftMask = 1;

// The print toolbar's print and e-mail toggles.
constexpr int BotonImprimir = 1;
constexpr int BotonMail = 5;

constexpr char GanchoCargaPercepciones[] = "Ventas::MostrarCargaPercepciones";
KD_GLOBAL(MuestraCargaPercepciones, g_cargaPercepciones, {});
KD_GANCHO(GanchoCargaPercepciones, [] { return bool(g_cargaPercepciones); });

} // namespace

bool ModeloTotales::PagoCpteMPDuplicado(const QString &Banco, const QString &Cheque, int &Enfila)
{
    const QString clave = Banco.trimmed() + Cheque.trimmed();
    for (int i = 1; i < MSFlexGrid2.Rows(); ++i) {
        const QString linea = MSFlexGrid2.TextMatrix(i, 2).trimmed() +
                              MSFlexGrid2.TextMatrix(i, 4).trimmed() + MSFlexGrid2.TextMatrix(i, 5).trimmed();
        if (linea.compare(clave, Qt::CaseInsensitive) == 0 && i != MSFlexGrid2.Row()) {
            Enfila = i;
            return true;
        }
    }
    return false;
}

void ModeloTotales::CmdCargaPercepciones_Click()
{
    const ResultadoPercepciones r = MostrarCargaPercepciones();
    if (!r.pAcepto)
        return;
    const int i = IndiceCampo(QStringLiteral("PercepIb"));
    if (i < 0)
        return;
    TxtFields[std::size_t(i)].Text = ModGlobal::FmtMoneda(Valor(r.pTotalPercepciones), -1);
    CampoValida(RefControl{RefControl::Campo, i});
    PropuestaSigueAlSaldo();
}

void ModeloTotales::CmdConsulta_Click()
{
    CmdConsultar();
}

void ModeloTotales::Command1_Click()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Command1_Click"));
    t.paso([&] { TbarImpValue(BotonMail, 1); });
    t.paso([&] { CmdAceptar_Click(); });
}

void ModeloTotales::Command2_Click()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Command2_Click"));
    t.paso([&] { TbarImpValue(BotonImprimir, 1); });
    t.paso([&] { CmdAceptar_Click(); });
}

void ModeloTotales::Form_Activate()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Activate"));
    t.paso([&] {
        if (!pTotalManual)
            return;
        const int i = IndiceCampo(QStringLiteral("SubArticulos"));
        if (i >= 0)
            SetFocus(QStringLiteral("txtfields(%1)").arg(i));
    });
    // Once per showing: a refused accept leaves the dialog to the operator instead of accepting
    // again on every activation its own message causes.
    if (gGeneracionPorLote && !mAceptadoPorLote) {
        mAceptadoPorLote = true;
        int KeyCode = vbKeyF2;
        t.paso([&] { Form_KeyDown(KeyCode, 0); });
    }
}

void ModeloTotales::Form_KeyDown(int &KeyCode, int Shift)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_KeyDown"));
    if (KeyCode == vbKeyF5)
        t.paso([&] { CmdConsultar(); });
    if (KeyCode == TeclaEscape)
        t.paso([&] { cmdCancelar_Click(); });
    if (KeyCode == vbKeyF2)
        t.paso([&] { CmdAceptar_Click(); });
    if (KeyCode == TeclaEnter && Shift == vbShiftMask) {
        t.paso([&] {
            const int anterior = SSTab1Tab;
            SSTab1Tab = SSTab1Tab < SSTab1Tabs - 1 ? SSTab1Tab + 1 : 0;
            SSTab1_Click(anterior);
        });
        KeyCode = 0;
    }
}

void ModeloTotales::TbarImpValue(int, int)
{
}

ResultadoPercepciones ModeloTotales::MostrarCargaPercepciones()
{
    return {};
}

MuestraCargaPercepciones fijarMostrarCargaPercepciones(MuestraCargaPercepciones f)
{
    return std::exchange(g_cargaPercepciones, std::move(f));
}

ResultadoPercepciones MostrarCargaPercepcionesDelPrograma()
{
    if (g_cargaPercepciones)
        return g_cargaPercepciones();
    EstadoGlobal::faltaGancho(GanchoCargaPercepciones);
    Servicios::avisoNoImplementada();
    return {};
}

} // namespace Ventas
