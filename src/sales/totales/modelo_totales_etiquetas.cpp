// The totals dialog's label highlighting, the focus-loss and validation events of its fields, the
// payment grid's set-up and the fixed-asset account query.

#include "sales/totales/modelo_totales.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/valor.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/configuracion.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// Links each totals field to its label and to the work that goes with it, both chosen by the
// field's index alone. Losing the focus repaints the box and ends in Resalta, which unlights the
// label and also takes the typed nets or section figures into the dialog's amounts, recalculating
// the totals where needed. Validation hands the field to CampoValida and then lets the proposed
// payment follow the balance. The remaining methods set up the payment grid and read an account's
// fixed-asset flag with its depreciation accounts.
enum class Mas { Nada, Gravado, NoGravado, Seccion };

// The fields of a section: subtotal, discount rate and discount amount.
constexpr int Seccion1[] = {14, 29, 32};
constexpr int Seccion2[] = {15, 30, 33};
constexpr int Seccion3[] = {16, 31, 34};

bool en(const int (&lista)[3], int i)
{
    return i == lista[0] || i == lista[1] || i == lista[2];
}

Mas masDe(int lIndex)
{
    if (lIndex == 10)
        return Mas::Gravado;
    if (lIndex == 11)
        return Mas::NoGravado;
    if (en(Seccion1, lIndex) || en(Seccion2, lIndex) || en(Seccion3, lIndex))
        return Mas::Seccion;
    return Mas::Nada;
}

} // namespace

// The three fields of a section share one label, so 14, 29 and 32 all light lbldescServicios. An
// index with no label gives nullptr, which callers must check.
EtiquetaTotales *ModeloTotales::etiquetaDeCampo(int lIndex)
{
    switch (lIndex) {
    case 0:
        return &lblTotales[0];
    case 4:
        return &lblTotales[3];
    case 6:
        return &lblTotales[4];
    case 7:
        return &lblTotales[5];
    case 8:
        return &lblTotales[6];
    case 9:
        return &lblTotales[7];
    case 10:
        return &lblTotales[8];
    case 11:
        return &lblTotales[9];
    case 13:
        return &lblTotales[1];
    case 28:
        return &lblTotales[21];
    case 36:
        return &lblTotales[2];
    default:
        break;
    }
    if (en(Seccion1, lIndex))
        return &lbldescServicios;
    if (en(Seccion2, lIndex))
        return &lbldescArticulos;
    if (en(Seccion3, lIndex))
        return &LblOtrosConceptos;
    return nullptr;
}

// The work after the label does not look at Resaltado: it runs when the highlight goes on as well
// as when it goes off.
void ModeloTotales::Resalta(int lIndex, bool Resaltado)
{
    // CmdAceptar_Click raises mAceptando while it accepts; returning here keeps a focus change
    // from recalculating the totals in the middle of that.
    if (mAceptando)
        return;
    EtiquetaTotales *etiqueta = etiquetaDeCampo(lIndex);
    // Nothing is lost by leaving here, since every index that masDe singles out has a label.
    if (!etiqueta)
        return;
    etiqueta->FontBold = Resaltado;
    etiqueta->ForeColor = Resaltado ? ColorRGB(0, 0, 255) : 0;

    const auto importe = [this](const char *campo) {
        return ToziJix2::TextoAImporte(textoDeCampo(QString::fromLatin1(campo)));
    };
    switch (masDe(lIndex)) {
    case Mas::Gravado:
        // On supplier documents the typed net replaces both the current amount and the initial one
        // kept beside it.
        if (pEsProveedores) {
            pNetoGravado = ToziJix2::TextoAImporte(TxtFields[10].Text);
            mNetoGravadoInicial = pNetoGravado;
        }
        break;
    case Mas::NoGravado:
        if (pEsProveedores) {
            pNetoNoGravado = ToziJix2::TextoAImporte(TxtFields[11].Text);
            mNetoNoGravadoInicial = pNetoNoGravado;
        }
        break;
    case Mas::Seccion:
        // Section figures are taken over only with a manual total. Subtotals of 100, 50 and 25
        // give a parcial of 175, which is also written as the taxed net.
        if (pTotalManual) {
            if (PropiedadesCaja *p = propiedades(QStringLiteral("total")))
                p->Locked = false;
            pDescuento1 = importe("PorcentDescuento1").aDouble();
            pDescuento2 = importe("PorcentDescuento2").aDouble();
            pDescuento3 = importe("PorcentDescuento3").aDouble();
            mServiciosSinIVAInicial = importe("SubServicios");
            mRepuestosSinIVAInicial = importe("SubArticulos");
            mOtrosSinIVAInicial = importe("SubOtrosConceptos");
            pParcial = mServiciosSinIVAInicial + mRepuestosSinIVAInicial + mOtrosSinIVAInicial;
            mParcialInicial = pParcial;
            escribirCampo(QStringLiteral("parcial"), Valor(pParcial).texto());
            pNetoGravado = pParcial;
            escribirCampo(QStringLiteral("NetoGravado"), Valor(pNetoGravado).texto());
            // Comes last because the rates, subtotals and nets it follows must already hold the
            // new values.
            CalcularTotales(false, false);
        }
        break;
    case Mas::Nada:
        break;
    }
}

void ModeloTotales::txtfields_LostFocus(int Index)
{
    PropiedadesCaja &p = CamposProp.at(std::size_t(Index));
    const QString &campo = TxtFields[std::size_t(Index)].DataField;
    bool amarillo = false;
    // The comparison ignores case, so a field bound to "TOTAL" gets the yellow background too.
    for (const char *c : {"SubServicios", "SubArticulos", "SubOtrosConceptos", "total"})
        amarillo = amarillo || campo.compare(QString::fromLatin1(c), Qt::CaseInsensitive) == 0;
    p.BackColor = amarillo ? ColorRGB(255, 255, 192) : ColorRGB(255, 255, 255);
    p.ForeColor = 0;
    Resalta(Index, false);
}

// The unnamed flag is never set, so a rejected value does not hold the focus through it.
void ModeloTotales::txtfields_Validate(int Index, bool &)
{
    if (!CamposProp.at(std::size_t(Index)).CausesValidation)
        return;
    CampoValida(RefControl{RefControl::Campo, Index});
    // Runs after CampoValida so that the proposal follows the balance as validation left it.
    PropuestaSigueAlSaldo();
}

void ModeloTotales::InicializaGrids()
{
    asegurarCarga();
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("InicializaGrids"));
    t.paso([&] { ModMediosDePago::InicializaGridsMP(MSFlexGrid2, medidor); });
    t.paso([&] {
        MSFlexGrid2.Refresh();
        txtEdit2.Visible = false;
    });
    t.paso([&] {
        // Only "1" ticks the box; anything else (missing, "0", a word) leaves it clear.
        const QString v =
            ModGlobal::Cfg(QStringLiteral("ImprimeRecibo_") + ToziJix2::NombreEjecutable()).trimmed();
        ChkImprimeCobranza = v == u"1" ? 1 : 0;
    });
}

// The result stays false unless a row is read with BIENES set. An account that is not found
// empties both output codes.
bool ModeloTotales::EsBiendeUso(const QString &QueCuenta, QString &CDAcum, QString &CdEjer)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(QStringLiteral("UsaBienesDeUso"), [&db](const ErrorVB &e, const auto &rutina) {
        return int(db.TratamientoErrores(e, std::nullopt, rutina));
    });
    t.transaccionAbierta(db.gCnn());
    bool resultado = false;
    // NUL characters go before the trim: in "1101 \0" the blank is not at the end until the NUL is
    // removed.
    const QString codigo = QString(QueCuenta).remove(QChar(0)).trimmed();
    ADODB::Recordset rs;
    t.paso([&] {
        QString sql =
            QStringLiteral("SELECT BIENES, Codigo_Deprec_Acumulada, Codigo_Deprec_Ejercicio FROM MA_CUENTAS "
                           "WHERE CODIGO = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
    });
    t.paso([&] {
        if (rs.Eof()) {
            CDAcum.clear();
            CdEjer.clear();
            return;
        }
        const Valor bienes = rs.Fields(QStringLiteral("BIENES")).Value();
        // A null BIENES counts as not being a fixed asset.
        resultado = !bienes.esNull() && bienes.CBool();
        CDAcum = rs.Fields(QStringLiteral("Codigo_Deprec_Acumulada")).Value().textoNoNulo();
        CdEjer = rs.Fields(QStringLiteral("Codigo_Deprec_Ejercicio")).Value().textoNoNulo();
    });
    db.CierraRecordset(rs);
    return resultado;
}

} // namespace Ventas
